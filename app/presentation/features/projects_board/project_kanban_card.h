#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <functional>
#include <optional>

#include "data/models/project/project.h"
#include "presentation/features/projects/project_card.h"

class QLabel;

namespace hm {

struct ProjectKanbanCardOptions {
    Project project{};
    ProjectCardMoney money{};
    std::function<void()> onTap{};
    // A secondary click, at that point of the screen.
    std::function<void(const QPoint& globalPosition)> onMenu{};
    // The move is not confirmed yet: the card is dimmed, covered and takes no input.
    bool syncing = false;
    // A press held this long and then moved lifts the card out of its column; none never drags.
    bool draggable = false;
    // The card's place in its column; with one the card shows a handle that reorders it there.
    std::optional<int> reorderPosition{};
    QString columnKey{};
};

// One job on the board: code and online badges, title (with the phase of a split job), client,
// bill-to account and place, then value, days in stage and deadline chips.
class ProjectKanbanCard : public QFrame {
public:
    explicit ProjectKanbanCard(ProjectKanbanCardOptions options, QWidget* parent = nullptr);

    const Project& project() const { return options_.project; }
    bool isSyncing() const { return options_.syncing; }

    static constexpr int kDragHoldMs = 250;
    // The drag payload's type; the data is the card key.
    static constexpr const char* kMimeType = "application/x-hollowmere-kanban-card";
    // A reorder inside one column; the data is the column key, a line break and the card's place.
    static constexpr const char* kReorderMimeType = "application/x-hollowmere-kanban-reorder";

    // "Overdue", "Today", "N days" or the month and day; closed jobs always show the date.
    static QString deadlineText(const Project& project, const QDateTime& now);
    // The deadline's colour by how near it is.
    static quint32 deadlineColor(const Project& project, const QDateTime& now);
    // The title with " · " and the phase's name for a phase card.
    static QString cardTitle(const Project& project);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startDrag();
    void startReorder();

    ProjectKanbanCardOptions options_;
    QElapsedTimer held_;
    QPoint pressPoint_;
    bool pressed_ = false;
    QWidget* cover_ = nullptr;
    QWidget* handle_ = nullptr;
    bool fromHandle_ = false;
};

}  // namespace hm
