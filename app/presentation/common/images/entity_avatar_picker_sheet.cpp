#include "presentation/common/images/entity_avatar_picker_sheet.h"

#include <QDateTime>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/services/platform_image_picker.h"
#include "core/services/storage_service.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kPhotoLibrary = 0xe413;  // photo_library

// A preset disc: the colour with the white glyph, or a small loader while its picture is being made.
class PresetDisc : public QPushButton {
public:
    PresetDisc(const AvatarPreset& preset, bool busy, QWidget* parent)
        : QPushButton(parent), preset_(preset) {
        setFixedSize(44, 44);
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, 26));
        shadow->setOffset(0, 2);
        shadow->setBlurRadius(4);
        setGraphicsEffect(shadow);
        if (busy) {
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new AppLoader(20, Qt::white), 0, Qt::AlignCenter);
        }
        busy_ = busy;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(preset_.color);
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
        if (busy_) return;
        QFont font(iconFontFamily());
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString(QChar(preset_.icon)));
    }

private:
    AvatarPreset preset_;
    bool busy_ = false;
};

QPushButton* actionButton(const QString& label, char16_t icon, const QColor& accent, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    QColor fill = accent;
    fill.setAlphaF(0.05);
    QColor border = accent;
    border.setAlphaF(0.3);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(4);
    auto* glyph = new QLabel(button);
    glyph->setPixmap(glyphPixmap(icon, 24, accent));
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    auto* text = new QLabel(label, button);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    styleLabel(text, TextRole::labelSmall, accent);
    column->addWidget(text);
    button->setMinimumHeight(column->sizeHint().height());
    return button;
}

}  // namespace

AvatarPickerServices AvatarPickerServices::defaults() {
    AvatarPickerServices services;
    services.pickAndCrop = [](QObject* context) -> QCoro::Task<std::optional<QByteArray>> {
        const QPointer<QObject> guarded(context);
        co_return co_await appImagePickerService().pickAndCropProfileImage(guarded);
    };
    services.upload = [](QByteArray bytes, QString fileName, QString folder,
                         QByteArray contentType) -> QCoro::Task<QString> {
        StorageService storage;
        const std::optional<QByteArray> type = contentType;
        co_return co_await storage.uploadBytes(bytes, fileName, folder, type);
    };
    services.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return services;
}

EntityAvatarPickerSheet::EntityAvatarPickerSheet(AvatarEntityKind kind, QString entityName,
                                                 std::optional<QString> currentUrl,
                                                 AvatarPickerServices services, QWidget* parent)
    : QWidget(parent), kind_(kind), entityName_(std::move(entityName)), services_(std::move(services)) {
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 24);
    column->setSpacing(0);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(texts.selectAvatar(), this);
    styleLabel(title, TextRole::titleMedium, {}, 600);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(UserAvatar::xl(currentUrl.value_or(QString()),
                                     entityName_.isEmpty() ? QStringLiteral("?") : entityName_, this),
                      0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    galleryButton_ = actionButton(texts.chooseFromGallery(), kPhotoLibrary, colors[u"primary"], this);
    connect(galleryButton_, &QPushButton::clicked, this, [this] { chooseFromGallery(); });
    actions->addWidget(galleryButton_, 1);
    if (currentUrl && !currentUrl->isEmpty()) {
        removeButton_ = actionButton(texts.removeAvatar(), Glyph::deleteOutline, colors[u"danger"], this);
        connect(removeButton_, &QPushButton::clicked, this, [this] { removeAvatar(); });
        actions->addWidget(removeButton_, 1);
    }
    column->addLayout(actions);
    column->addSpacing(20);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
    column->addWidget(divider);
    column->addSpacing(12);
    auto* caption = new QLabel(texts.presetAvatars(), this);
    styleLabel(caption, TextRole::labelLarge, colors[u"muted"]);
    column->addWidget(caption);
    column->addSpacing(12);
    grid_ = new QGridLayout;
    grid_->setSpacing(10);
    column->addLayout(grid_);
    buildPresets();
}

void EntityAvatarPickerSheet::buildPresets() {
    clearLayoutLater(grid_);
    const QList<AvatarPreset>& presets = avatarPresets(kind_);
    for (int i = 0; i < presets.size(); ++i) {
        auto* disc = new PresetDisc(presets.at(i), busy_ && busyPreset_ == i, this);
        connect(disc, &QPushButton::clicked, this, [this, i] { choosePreset(i); });
        grid_->addWidget(disc, i / 6, i % 6, Qt::AlignCenter);
    }
}

void EntityAvatarPickerSheet::setBusy(bool busy, std::optional<int> preset) {
    busy_ = busy;
    busyPreset_ = preset;
    // Disabled controls keep their look; they only stop reacting.
    galleryButton_->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
    if (removeButton_) removeButton_->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
    buildPresets();
    for (int i = 0; i < grid_->count(); ++i)
        if (QWidget* widget = grid_->itemAt(i)->widget())
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
}

QCoro::Task<QString> EntityAvatarPickerSheet::uploadWithTag(QByteArray bytes, QString tag) {
    const qint64 now = services_.nowMs ? services_.nowMs() : QDateTime::currentMSecsSinceEpoch();
    const AvatarUploadName name = avatarUploadName(entityName_, tag, now, bytes);
    const QString folder = avatarStorageFolder(kind_);
    co_return co_await services_.upload(bytes, name.fileName, folder, name.contentType);
}

QCoro::Task<void> EntityAvatarPickerSheet::choosePreset(int index) {
    if (busy_ || index < 0 || index >= avatarPresets(kind_).size()) co_return;
    QPointer<EntityAvatarPickerSheet> self(this);
    setBusy(true, index);
    std::optional<QString> url;
    QString failure;
    try {
        const QByteArray png = renderAvatarPreset(avatarPresets(kind_).at(index));
        const QString tag = QStringLiteral("preset_") + QString::number(index);
        url = co_await uploadWithTag(png, tag);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!self) co_return;
    setBusy(false);
    if (url) {
        emit chosen(url);
        co_return;
    }
    SnackBarHelper::showError(this, failure);
}

QCoro::Task<void> EntityAvatarPickerSheet::chooseFromGallery() {
    if (busy_) co_return;
    QPointer<EntityAvatarPickerSheet> self(this);
    std::optional<QString> url;
    QString failure;
    try {
        const std::optional<QByteArray> bytes = co_await services_.pickAndCrop(this);
        if (!self || !bytes) co_return;
        setBusy(true);
        const QString tag = QStringLiteral("upload");
        url = co_await uploadWithTag(*bytes, tag);
    } catch (const PlatformImageError& error) {
        const QString message = QString::fromStdString(error.what());
        failure = message.isEmpty() ? error.code() : message;
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!self) co_return;
    setBusy(false);
    if (url) {
        emit chosen(url);
        co_return;
    }
    SnackBarHelper::showError(this, uiTexts().errorSelectingImage(failure));
}

void EntityAvatarPickerSheet::removeAvatar() {
    if (busy_) return;
    emit chosen(std::nullopt);
}

QCoro::Task<void> showEntityAvatarPicker(QWidget* context, std::optional<QString> currentUrl,
                                         AvatarEntityKind kind, QString entityName,
                                         std::function<void(std::optional<QString>)> onChanged,
                                         AvatarPickerServices services) {
    // An empty optional in a QVariant would be lost: the answer travels as a list of zero or one URL.
    AppBottomSheet::Builder builder = [=](AppBottomSheet* sheet) -> QWidget* {
        auto* picker = new EntityAvatarPickerSheet(kind, entityName, currentUrl, services);
        QObject::connect(picker, &EntityAvatarPickerSheet::chosen, sheet,
                         [sheet](const std::optional<QString>& url) {
                             sheet->finish(QVariant(url ? QStringList{*url} : QStringList{}));
                         });
        return picker;
    };
    const std::optional<QVariant> result = co_await AppBottomSheet::show(context, builder, 0.75, false);
    if (!result || !onChanged) co_return;
    const QStringList url = result->toStringList();
    onChanged(url.isEmpty() ? std::nullopt : std::optional<QString>(url.first()));
}

}  // namespace hm
