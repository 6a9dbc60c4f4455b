#include "presentation/features/quotes/quote_photo_picker.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/app/app_main.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/field_photo.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/quote_photo_picker_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kPhotoPickerWidth = 480;
constexpr int kPhotoPickerMargin = 24;
constexpr int kPhotoTileMaxWidth = 120;
constexpr int kPhotoTileGap = 8;
constexpr int kPhotoTileBorder = 4;

// A square photo that toggles; a picked tile gets an accent border and a check badge.
class QuotePhotoTile : public QAbstractButton {
public:
    QuotePhotoTile(const ProjectFile& photo, int side, QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(photo.originalName);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kPhotoTileBorder, kPhotoTileBorder, kPhotoTileBorder, kPhotoTileBorder);
        const QString url =
            photo.thumbnailUrl.value_or(QString()).isEmpty() ? photo.url : *photo.thumbnailUrl;
        const int inner = side - 2 * kPhotoTileBorder;
        QWidget* picture = nullptr;
        if (state::ProviderContainer* container = AppMain::container()) {
            picture = new FieldPhoto(*container, url, inner, inner, ImageFit::cover, this);
        } else {
            picture = new QWidget(this);
            picture->setFixedSize(inner, inner);
        }
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(picture);
        badge_ = new QLabel(this);
        badge_->setFixedSize(22, 22);
        badge_->setAlignment(Qt::AlignCenter);
        badge_->setPixmap(glyphPixmap(0xe5ca, 16, Qt::white));
        badge_->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 11px;").arg(hmColors(this)[u"primary"].name()));
        badge_->move(side - 22 - 6, 6);
        badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge_->raise();
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            badge_->setVisible(on);
            update();
        });
        badge_->hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor fill = isChecked() ? hmColors(this)[u"primary"] : hmColors(this)[u"line"];
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 10, 10);
    }

private:
    QLabel* badge_;
};

}  // namespace

QuotePhotoPicker::QuotePhotoPicker(const QList<ProjectFile>& photos, const QStringList& chosen,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("QuotePhotoPicker"));
    for (const QString& id : chosen) {
        if (!picked_.contains(id)) picked_ << id;
    }
    const QuotePhotoPickerL10n texts(uiTexts());
    setWindowTitle(texts.quotePhotosTitle());
    setFixedWidth(kPhotoPickerWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPhotoPickerMargin, 20, kPhotoPickerMargin, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(texts.quotePhotosTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    if (photos.isEmpty()) {
        auto* empty = new QLabel(texts.quotePhotosEmpty(), this);
        empty->setObjectName(QStringLiteral("quotePhotosEmpty"));
        styleLabel(empty, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        layout->addWidget(empty);
    } else {
        auto* hint = new QLabel(texts.quotePhotosPick(), this);
        styleLabel(hint, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        layout->addWidget(hint);
        layout->addWidget(buildGrid(photos));
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&AppLocalizations::cancel, "Cancel"), this);
    cancel->setObjectName(QStringLiteral("quotePhotosCancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* done = new QPushButton(texts.quotePhotosDone(), this);
    done->setObjectName(QStringLiteral("quotePhotosDone"));
    done->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, [this] {
        answer_ = picked_;
        accept();
    });
    actions->addWidget(cancel);
    actions->addWidget(done);
    layout->addLayout(actions);
}

QWidget* QuotePhotoPicker::buildGrid(const QList<ProjectFile>& photos) {
    auto* grid = new QWidget(this);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPhotoTileGap);
    const int available = kPhotoPickerWidth - 2 * kPhotoPickerMargin;
    const int columns = std::max(
        1, (available + kPhotoTileGap + kPhotoTileMaxWidth - 1) / (kPhotoTileMaxWidth + kPhotoTileGap));
    const int side = (available - (columns - 1) * kPhotoTileGap) / columns;
    for (int index = 0; index < photos.size(); ++index) {
        const ProjectFile& photo = photos[index];
        auto* tile = new QuotePhotoTile(photo, side, grid);
        tile->setObjectName(QStringLiteral("quotePhoto_") + photo.id);
        tile->setProperty("photoId", photo.id);
        tile->setChecked(picked_.contains(photo.id));
        const QString id = photo.id;
        connect(tile, &QAbstractButton::clicked, this, [this, id] { toggle(id); });
        layout->addWidget(tile, index / columns, index % columns);
        tiles_ << tile;
    }
    return grid;
}

void QuotePhotoPicker::toggle(const QString& photoId) {
    if (picked_.contains(photoId)) {
        picked_.removeAll(photoId);
    } else {
        picked_ << photoId;
    }
    for (QAbstractButton* tile : std::as_const(tiles_)) {
        const bool on = picked_.contains(tile->property("photoId").toString());
        if (tile->isChecked() != on) tile->setChecked(on);
    }
}

QCoro::Task<std::optional<QStringList>> pickQuotePhotos(QWidget* context, QList<ProjectFile> photos,
                                                        QStringList chosen) {
    QPointer<QuotePhotoPicker> dialog = new QuotePhotoPicker(photos, chosen, context);
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

}  // namespace hm
