#include "presentation/features/payments/check_photo_section.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/services/image_picker_service.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

// A desktop has no camera here: the photo of the check is picked from the files.
QCoro::Task<std::optional<PlatformFile>> pickCheckPhotoFromFiles(QWidget*) {
    DesktopImagePicker picker;
    co_return co_await picker.pickImage(ImageSource::gallery, std::nullopt, std::nullopt, 85);
}

}  // namespace

CheckPhotoSection::CheckPhotoSection(std::optional<PlatformFile> photo,
                                     std::function<void(std::optional<PlatformFile>)> onChanged,
                                     QWidget* parent)
    : QFrame(parent), onChanged_(std::move(onChanged)), picker_(&pickCheckPhotoFromFiles) {
    setObjectName(QStringLiteral("checkPhotoSection"));
    setProperty("hmCard", true);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto* title = new QLabel(uiText(&L::checkPhoto, "Check Photo"));
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* hint =
        new QLabel(uiText(&L::checkPhotoDescription, "Attach a photo of the check for your records"));
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(title);
    column->addWidget(hint);
    if (!photo) {
        auto* attach = new QPushButton(uiText(&L::attachCheckPhoto, "Attach Check Photo"));
        attach->setObjectName(QStringLiteral("attachCheckPhoto"));
        attach->setProperty("hmVariant", QStringLiteral("outlined"));
        attach->setIcon(glyphIcon(Glyph::cameraAlt, 18, scheme.primary));
        connect(attach, &QPushButton::clicked, this, [this] { pick(); });
        column->addWidget(attach, 0, Qt::AlignLeft);
        return;
    }
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("checkPhotoPicture"));
    picture->setFixedHeight(200);
    picture->setAlignment(Qt::AlignCenter);
    QPixmap pixmap;
    try {
        pixmap.loadFromData(photo->readBytes());
    } catch (...) {
    }
    if (!pixmap.isNull()) picture->setPixmap(pixmap.scaledToHeight(200, Qt::SmoothTransformation));
    auto* removeButton = new QToolButton(picture);
    removeButton->setObjectName(QStringLiteral("removeCheckPhoto"));
    removeButton->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurface));
    removeButton->move(8, 8);
    connect(removeButton, &QToolButton::clicked, this, [this] {
        if (onChanged_) onChanged_(std::nullopt);
    });
    auto* replace = new QPushButton(uiText(&L::replacePhoto, "Replace Photo"));
    replace->setProperty("hmVariant", QStringLiteral("text"));
    replace->setIcon(glyphIcon(Glyph::refresh, 18, scheme.primary));
    connect(replace, &QPushButton::clicked, this, [this] { pick(); });
    column->addWidget(picture);
    column->addWidget(replace, 0, Qt::AlignLeft);
}

QCoro::Task<> CheckPhotoSection::pick() {
    QPointer<CheckPhotoSection> guard(this);
    std::optional<PlatformFile> picked;
    try {
        picked = co_await picker_(this);
    } catch (...) {
        co_return;
    }
    if (!guard || !picked) co_return;
    if (onChanged_) onChanged_(picked);
}

}  // namespace hm
