#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace hm {

struct FolderTreeNodeOptions {
    QString label{};
    char16_t icon = 0;
    bool isSelected = false;
    bool isExpanded = false;
    bool hasChildren = false;
    std::optional<int> fileCount{};
    std::function<void()> onTap{};
    // With it the row shows a remove button.
    std::function<void()> onDelete{};
    int depth = 0;
    // "#RRGGBB": the folder's own colour for the icon of a selected row.
    std::optional<QString> colorHex{};
    bool sharedWithClient = false;
    // A long press or a right click.
    std::function<void()> onLongPress{};
};

// One row of a folder tree, indented by its depth; the selected row is tinted with a bar on its leading
// edge.
class FolderTreeNode : public QWidget {
public:
    explicit FolderTreeNode(FolderTreeNodeOptions options, QWidget* parent = nullptr);

    bool isSelected() const { return options_.isSelected; }
    int depth() const { return options_.depth; }
    // The left inset of the row's content.
    static int indentFor(int depth) { return 12 + 16 * depth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FolderTreeNodeOptions options_;
    qint64 pressedAt_ = -1;
};

}  // namespace hm
