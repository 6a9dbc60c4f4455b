#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "presentation/features/project_files/local_folder.h"

namespace hm {

// One staged file: a thumbnail for a picture (the type icon otherwise), the name, the size and a remove
// button. Tapping the tile itself does nothing.
class FileListTile : public QFrame {
public:
    FileListTile(const StagedFile& file, std::function<void()> onRemove, QWidget* parent = nullptr);

    // "1023 B", "1.5 KB", "5.0 MB": one decimal from a kilobyte on.
    static QString humanSize(qint64 size);
    // The text after the last "."; a name without one is its own extension.
    static QString extension(const QString& name);
    static bool isImage(const QString& name);
    static char16_t fileIcon(const QString& name);
    // Invalid for a type of no colour of its own: the muted text colour then.
    static QColor fileColor(const QString& name);

private:
    static QWidget* thumbnail(const StagedFile& file);
};

}  // namespace hm
