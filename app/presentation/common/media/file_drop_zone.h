#pragma once

#include <QList>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/media/dropped_file.h"

class QLabel;

namespace hm {

struct FileDropZoneOptions {
    std::function<void(const QList<DroppedFile>&)> onFilesDropped{};
    bool enabled = true;
    std::optional<QString> label{};  // "Drop files here" when absent
    // Lower-case extensions without the dot; absent: every file is accepted.
    std::optional<QSet<QString>> allowedExtensions{};
};

// Wraps a view so that files dragged from the file manager can be dropped on it. While files hover, an
// overlay invites the drop; on release the accepted files are read and handed over in one batch.
class FileDropZone : public QWidget {
    Q_OBJECT
public:
    FileDropZone(QWidget* child, FileDropZoneOptions options, QWidget* parent = nullptr);

    void setEnabledZone(bool enabled);
    bool dragging() const { return dragging_; }
    QWidget* overlay() const { return overlay_; }
    QString overlayText() const;

    // The upload name of a local file: its file name, whichever separator its path uses.
    static QString uploadName(const QString& path);
    // Reads the accepted files of a drop in order; unreadable ones are skipped.
    QList<DroppedFile> readDrop(const QList<QUrl>& urls) const;
    // What a drop does: reads the files, hands over a non-empty batch and clears the overlay.
    void handleDrop(const QList<QUrl>& urls);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setDragging(bool dragging);

    QWidget* child_;
    FileDropZoneOptions options_;
    QWidget* overlay_;
    QLabel* overlayLabel_;
    bool dragging_ = false;
};

}  // namespace hm
