#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "data/models/project/kanban_stage.h"
#include "data/state/crm/kanban_columns.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "presentation/features/projects_board/kanban_column_view.h"

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace hm {

// Everything one drawing of the board stands on.
struct KanbanBoardData {
    QList<KanbanStage> stages;  // one column each, in this order
    KanbanColumns jobsByStage;  // the shown board: the overlay when there is one, else the server's
    std::optional<OptimisticKanbanState> overlay;
    PendingKanbanMoveList pending;
    bool wipLimitsEnabled = false;
    KanbanCardLook look;
};

// The stages side by side as columns of job cards, scrolled sideways by the edge buttons, the arrow keys
// (330 pixels a step), dragging the background and the scroll bar. Cards move between columns by drag and
// drop. Only the columns near the window build their cards, so a board of thousands of jobs opens at once.
class KanbanBoard : public QWidget {
public:
    explicit KanbanBoard(KanbanColumnActions actions, QWidget* parent = nullptr);

    static constexpr int kScrollStep = 330;

    void setData(const KanbanBoardData& data);
    QList<KanbanColumnView*> columns() const;
    KanbanColumnView* column(const QString& slug) const;
    QScrollArea* scrollArea() const { return scroll_; }
    void scrollLeft();
    void scrollRight();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateEdgeButtons();
    // Lets the columns within a column's width of the window build their cards.
    void revealColumns();
    std::optional<Project> findCard(const QString& cardKey) const;

    KanbanColumnActions actions_;
    QScrollArea* scroll_;
    QHBoxLayout* row_;
    QToolButton* left_;
    QToolButton* right_;
    QList<Project> shownCards_;
    // What each column was last drawn from, so that a change redraws only the columns it touches.
    struct ColumnInput {
        KanbanStage stage;
        QList<Project> jobs;
        QStringList arriving;
        bool wipLimitsEnabled = false;
        KanbanCardLook look;
        bool operator==(const ColumnInput&) const = default;
    };
    QList<ColumnInput> drawn_;
    // A drag of the board's background: where it began and the offset then.
    std::optional<std::pair<int, int>> grab_;
};

}  // namespace hm
