#include "presentation/common/media/file_drop_zone.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/soft_shadow.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FileDropZone::FileDropZone(QWidget* child, FileDropZoneOptions options, QWidget* parent)
    : QWidget(parent), child_(child), options_(std::move(options)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child_);
    const HmColors& colors = hmColors(this);
    const QColor primary = colors[u"signal"];
    overlay_ = new QWidget(this);
    overlay_->setObjectName(QStringLiteral("DropOverlay"));
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setAttribute(Qt::WA_StyledBackground);
    overlay_->setStyleSheet(
        QStringLiteral("#DropOverlay { background: %1; border: 2px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(AppColors::withAlpha(primary, 0.08)), AppColors::css(primary))
            .arg(qRound(scaledRadius(this, 12))));
    auto* column = new QVBoxLayout(overlay_);
    column->addStretch(1);
    auto* badge = new QLabel(overlay_);
    badge->setPixmap(glyphPixmap(Glyph::download, 40, primary));
    badge->setFixedSize(72, 72);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 36px;")
                             .arg(AppColors::css(AppColors::withAlpha(primary, 0.12))));
    column->addWidget(badge, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    overlayLabel_ = new QLabel(options_.label.value_or(QStringLiteral("Drop files here")), overlay_);
    overlayLabel_->setObjectName(QStringLiteral("DropOverlayLabel"));
    overlayLabel_->setTextFormat(Qt::PlainText);
    styleLabel(overlayLabel_, TextRole::titleSmall, primary, 600);
    overlayLabel_->setStyleSheet(overlayLabel_->styleSheet() +
                                 QStringLiteral("background: %1; border-radius: %2px; padding: 10px 20px;")
                                     .arg(AppColors::css(AppColors::withAlpha(colors[u"surface"], 0.95)))
                                     .arg(qRound(scaledRadius(this, 8))));
    addSoftShadow(overlayLabel_, 8, 2, 26);
    column->addWidget(overlayLabel_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    overlay_->hide();
    setAcceptDrops(options_.enabled);
}

void FileDropZone::setEnabledZone(bool enabled) {
    options_.enabled = enabled;
    setAcceptDrops(enabled);
    if (!enabled) setDragging(false);
}

QString FileDropZone::overlayText() const {
    return overlayLabel_->text();
}

QString FileDropZone::uploadName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype backslash = name.lastIndexOf(u'\\');
    if (backslash >= 0) name = name.mid(backslash + 1);
    return name;
}

QList<DroppedFile> FileDropZone::readDrop(const QList<QUrl>& urls) const {
    QList<DroppedFile> batch;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        const QString name = uploadName(path);
        if (options_.allowedExtensions) {
            const qsizetype dot = name.lastIndexOf(u'.');
            const QString extension = (dot >= 0 ? name.mid(dot + 1) : name).toLower();
            if (!options_.allowedExtensions->contains(extension)) continue;
        }
        if (QFileInfo(path).isDir()) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        batch << DroppedFile{name, file.readAll()};
    }
    return batch;
}

void FileDropZone::handleDrop(const QList<QUrl>& urls) {
    if (!options_.enabled) return;
    const QList<DroppedFile> batch = readDrop(urls);
    if (!batch.isEmpty() && options_.onFilesDropped) options_.onFilesDropped(batch);
    setDragging(false);
}

void FileDropZone::dragEnterEvent(QDragEnterEvent* event) {
    if (!options_.enabled || !event->mimeData()->hasUrls()) return event->ignore();
    event->acceptProposedAction();
    setDragging(true);
}

void FileDropZone::dragLeaveEvent(QDragLeaveEvent* event) {
    setDragging(false);
    QWidget::dragLeaveEvent(event);
}

void FileDropZone::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    handleDrop(event->mimeData()->urls());
}

void FileDropZone::resizeEvent(QResizeEvent* event) {
    overlay_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void FileDropZone::setDragging(bool dragging) {
    dragging_ = dragging;
    overlay_->setGeometry(rect());
    overlay_->setVisible(dragging);
    if (dragging) overlay_->raise();
}

}  // namespace hm
