#pragma once

#include <QColor>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace hm {

struct FileIcon {
    char16_t glyph;
    QColor color;
};

// The row of one stored file: a coloured icon by MIME type, the name, the size as the backend wrote it
// and an open-in-new-window hint. Click and long press go to the owner.
class FileListItem : public QWidget {
    Q_OBJECT
public:
    // `file` is the record as the backend sent it ("name", "original_name", "filename", "mime_type",
    // "human_size").
    FileListItem(const QVariantMap& file, std::function<void()> onTap = {},
                 std::function<void()> onLongPress = {}, QWidget* parent = nullptr);

    static FileIcon fileIconAndColor(const QString& mimeType);

    QString title() const { return title_; }
    QString subtitle() const { return subtitle_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
    std::function<void()> onLongPress_;
    QString title_;
    QString subtitle_;
    qint64 pressedAt_ = -1;
};

}  // namespace hm
