#include "presentation/features/calendar/widgets/picked_photo_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"

namespace hm {

PickedPhotoStrip::PickedPhotoStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pickedPhotoStrip"));
    setFixedHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    refresh();
}

void PickedPhotoStrip::add(std::vector<PickedImage> photos) {
    if (photos.empty()) return;
    for (PickedImage& photo : photos) photos_.push_back(std::move(photo));
    refresh();
    emit changed();
}

void PickedPhotoStrip::setLocked(bool locked) {
    locked_ = locked;
    for (QToolButton* remove : findChildren<QToolButton*>()) remove->setEnabled(!locked);
}

void PickedPhotoStrip::refresh() {
    QLayout* row = layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    setVisible(!photos_.empty());
    for (std::size_t i = 0; i < photos_.size(); ++i) {
        auto* thumb = new QLabel(this);
        thumb->setFixedSize(64, 64);
        QPixmap image;
        image.loadFromData(photos_[i].bytes);
        if (!image.isNull())
            thumb->setPixmap(image.scaled(64, 64, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                 .copy(0, 0, 64, 64));
        auto* remove = new QToolButton(thumb);
        remove->setObjectName(QStringLiteral("removePhoto"));
        remove->setIcon(glyphIcon(Glyph::close, 12, Qt::white));
        remove->setStyleSheet(
            QStringLiteral("QToolButton { background: rgba(0,0,0,140); border-radius: 9px; }"));
        remove->setFixedSize(18, 18);
        remove->move(44, 2);
        remove->setEnabled(!locked_);
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (locked_ || i >= photos_.size()) return;
            photos_.erase(photos_.begin() + qsizetype(i));
            refresh();
            emit removed(int(i));
            emit changed();
        });
        row->addWidget(thumb);
    }
    static_cast<QHBoxLayout*>(row)->addStretch(1);
}

}  // namespace hm
