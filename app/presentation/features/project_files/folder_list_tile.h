#pragma once

#include <QFrame>
#include <functional>

namespace hm {

// A sub-folder in the narrow files view: its name, how many files it holds at any depth, and a remove
// button. Tapping the tile elsewhere opens the folder.
class FolderListTile : public QFrame {
public:
    FolderListTile(const QString& name, int fileCount, std::function<void()> onTap,
                   std::function<void()> onRemove, QWidget* parent = nullptr);

    // "1 item", "3 items": the same words in every language.
    static QString countText(int fileCount);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

}  // namespace hm
