#include "presentation/features/time_clock/time_clock_photo_tile.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_image.h"
#include "presentation/theme/text_styles.h"

namespace hm {

TimeClockPhotoTile::TimeClockPhotoTile(const QString& label, const QString& url, const QColor& accent,
                                       int width, int height, QWidget* parent)
    : QFrame(parent), label_(label), url_(url) {
    setObjectName(QStringLiteral("timeClockPhotoTile"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(width, height);
    QColor border = accent;
    border.setAlphaF(0.4);
    setStyleSheet(
        QStringLiteral("#timeClockPhotoTile { border: 2px solid %1; border-radius: 10px; background: "
                       "black; }")
            .arg(border.name(QColor::HexArgb)));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(2, 2, 2, 2);
    stack->setSpacing(0);
    AppImageOptions options;
    options.url = url;
    options.width = width - 4;
    options.height = height - 4;
    options.fit = ImageFit::contain;
    options.cornerRadius = 8;
    options.placeholderIcon = Glyph::brokenImage;
    auto* picture = new AppImage(options, this);
    stack->addWidget(picture);
    auto* caption = new QLabel(label, picture);
    caption->setStyleSheet(
        QStringLiteral("color: white; padding: 4px 8px; background: qlineargradient(x1:0, "
                       "y1:1, x2:0, y2:0, stop:0 rgba(0,0,0,178), stop:1 rgba(0,0,0,0));"));
    styleLabel(caption, TextRole::labelSmall, QColor(Qt::white), QFont::DemiBold);
    caption->setFixedWidth(width - 4);
    caption->move(0, height - 4 - caption->sizeHint().height());
}

void TimeClockPhotoTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) showFullPhoto(this, url_, label_);
}

void TimeClockPhotoTile::showFullPhoto(QWidget* parent, const QString& url, const QString& label) {
    QDialog dialog(parent);
    dialog.setWindowTitle(label);
    auto* column = new QVBoxLayout(&dialog);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(label, &dialog);
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    auto* close = new QPushButton(glyphIcon(Glyph::close, 20, dialog.palette().windowText().color()),
                                  QString(), &dialog);
    close->setProperty("hmVariant", QStringLiteral("icon"));
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    bar->addWidget(title, 1);
    bar->addWidget(close);
    column->addLayout(bar);
    const QScreen* screen = parent ? parent->screen() : nullptr;
    const int height = screen ? int(screen->availableGeometry().height() * 0.6) : 480;
    AppImageOptions options;
    options.url = url;
    options.width = height * 4 / 3;
    options.height = height;
    options.fit = ImageFit::contain;
    options.placeholderIcon = Glyph::brokenImage;
    column->addWidget(new AppImage(options, &dialog));
    dialog.exec();
}

}  // namespace hm
