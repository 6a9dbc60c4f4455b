#include "presentation/features/calendar/widgets/activity_photo_gallery.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/qv_network_image.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString galleryPhotoUrl(const ActivityPhoto& photo) {
    return photo.url.value_or(photo.path);
}

}  // namespace

ActivityPhotoGallery::ActivityPhotoGallery(std::vector<ActivityPhoto> photos, int index, Delete onDelete,
                                           QWidget* parent)
    : QDialog(parent), photos_(std::move(photos)), onDelete_(std::move(onDelete)) {
    setObjectName(QStringLiteral("activityPhotoGallery"));
    setWindowTitle(uiText(&AppLocalizations::photos, "Photos"));
    resize(900, 680);
    setStyleSheet(
        QStringLiteral("QDialog#activityPhotoGallery { background: #111; } QLabel { color: white; }"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("galleryCounter"));
    top->addWidget(counter_, 1);
    if (onDelete_) {
        deleteButton_ = new QPushButton(glyphIcon(Glyph::deleteOutline, 18, Qt::white),
                                        uiText(&AppLocalizations::deletePhoto, "Delete Photo"), this);
        deleteButton_->setObjectName(QStringLiteral("galleryDeleteButton"));
        deleteButton_->setProperty("hmVariant", QStringLiteral("filledDanger"));
        connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteCurrent(); });
        top->addWidget(deleteButton_);
    }
    auto* close = new QToolButton(this);
    close->setIcon(glyphIcon(Glyph::close, 22, Qt::white));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    top->addWidget(close);
    column->addLayout(top);
    auto* middle = new QHBoxLayout;
    auto* previous = new QToolButton(this);
    previous->setIcon(glyphIcon(Glyph::chevronLeft, 32, Qt::white));
    previous->setAutoRaise(true);
    auto* next = new QToolButton(this);
    next->setIcon(glyphIcon(Glyph::chevronRight, 32, Qt::white));
    next->setAutoRaise(true);
    stage_ = new QWidget(this);
    new QVBoxLayout(stage_);
    middle->addWidget(previous);
    middle->addWidget(stage_, 1);
    middle->addWidget(next);
    column->addLayout(middle, 1);
    connect(previous, &QToolButton::clicked, this, [this] { showPhoto(index_ - 1); });
    connect(next, &QToolButton::clicked, this, [this] { showPhoto(index_ + 1); });
    strip_ = new QWidget(this);
    strip_->setFixedHeight(72);
    new QHBoxLayout(strip_);
    column->addWidget(strip_);
    showPhoto(index);
}

void ActivityPhotoGallery::showPhoto(int index) {
    if (photos_.empty()) {
        accept();
        return;
    }
    index_ = std::clamp(index, 0, int(photos_.size()) - 1);
    counter_->setText(QStringLiteral("%1 / %2").arg(index_ + 1).arg(photos_.size()));
    QLayout* stage = stage_->layout();
    while (QLayoutItem* item = stage->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    stage->addWidget(new QvNetworkImage(galleryPhotoUrl(photos_[std::size_t(index_)]), QSize(760, 520),
                                        ImageFit::contain, nullptr, nullptr, 0, stage_));
    QLayout* strip = strip_->layout();
    while (QLayoutItem* item = strip->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    for (int i = 0; i < int(photos_.size()); ++i) {
        auto* thumb = new QToolButton(strip_);
        thumb->setFixedSize(64, 64);
        thumb->setStyleSheet(i == index_ ? QStringLiteral("border: 2px solid white;")
                                         : QStringLiteral("border: none;"));
        auto* image = new QvNetworkImage(galleryPhotoUrl(photos_[std::size_t(i)]), QSize(60, 60),
                                         ImageFit::cover, nullptr, nullptr, 4, thumb);
        image->move(2, 2);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(thumb, &QToolButton::clicked, this, [this, i] { showPhoto(i); });
        strip->addWidget(thumb);
    }
    static_cast<QHBoxLayout*>(strip)->addStretch(1);
}

void ActivityPhotoGallery::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // A held key pages once, not once per repeat.
        if (!event->isAutoRepeat()) showPhoto(index_ + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QCoro::Task<> ActivityPhotoGallery::deleteCurrent() {
    if (!onDelete_ || photos_.empty()) co_return;
    QPointer<ActivityPhotoGallery> self(this);
    const QString id = photos_[std::size_t(index_)].id;
    if (deleteButton_) deleteButton_->setEnabled(false);
    auto call = onDelete_(id);
    const bool deleted = co_await std::move(call);
    if (!self) co_return;
    if (deleteButton_) deleteButton_->setEnabled(true);
    if (!deleted) {
        SnackBarHelper::showError(this, uiText(&AppLocalizations::errorOccurred, "An error occurred"));
        co_return;  // the photo stays
    }
    photos_.erase(
        std::remove_if(photos_.begin(), photos_.end(), [&](const ActivityPhoto& p) { return p.id == id; }),
        photos_.end());
    showPhoto(index_);
}

}  // namespace hm
