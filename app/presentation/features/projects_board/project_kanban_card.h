#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <functional>
#include <optional>

#include "data/json/ordered_text_map.h"
#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/project/kanban_field_style.h"
#include "data/models/project/project.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/features/projects_board/kanban_card_parts.h"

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
    // The user's arrangement of the card's fields; none while it loads or after it failed.
    std::optional<QList<KanbanCardFieldPref>> fields{};
    // The company's text styles by field key.
    OrderedTextMap<KanbanFieldStyle> styles{};
    KanbanActivityChrome activityChrome{};
};

// One job on the board: the drawing zone, the header fields (title with the phase of a split job, code,
// client, bill-to account, salesperson, place), the scheduled activities and the footer chips (value,
// days in stage, deadline, counts, pending tasks, checklist), each shown, ordered and styled by the user's
// card layout and the company's field styles.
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
    QWidget* headerField(const QString& key);
    QWidget* footerChip(const QString& key);
    std::optional<KanbanFieldStyle> styleOf(const QString& key) const;
    QWidget* wrapFieldBackground(const QString& key, QWidget* view);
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
