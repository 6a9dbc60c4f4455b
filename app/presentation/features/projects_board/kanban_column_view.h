#pragma once

#include <QFrame>
#include <QList>
#include <functional>
#include <optional>

#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"
#include "presentation/features/projects/project_card.h"

class QLabel;
class QVBoxLayout;

namespace hm {

// What a column hands back to the board.
struct KanbanColumnActions {
    std::function<void(const Project&)> open;
    std::function<void(const Project&, const KanbanStage&)> move;
    std::function<void(const Project&, const KanbanStage&, const QPoint&)> menu;
    // The job a dragged card key stands for, among every column's cards.
    std::function<std::optional<Project>(const QString& cardKey)> find;
    // A card of the column moved from `oldIndex` to `newIndex`, counted before it was taken out.
    std::function<void(const QString& columnKey, int oldIndex, int newIndex)> reorder;
};

// One stage of the board: its coloured strip, header with count (and limit), and its cards. Cards dragged
// over it show whether they may land, by the source stage's transitions and the column's limit.
class KanbanColumnView : public QFrame {
public:
    enum class DropLook { none, accepted, refused };

    KanbanColumnView(KanbanStage stage, QList<KanbanStage> boardStages, QList<Project> jobs,
                     QStringList syncingIds, bool wipLimitsEnabled, ProjectCardMoney money,
                     KanbanColumnActions actions, QWidget* parent = nullptr);

    static constexpr int kWidth = 330;

    const KanbanStage& stage() const { return stage_; }
    int count() const { return int(jobs_.size()); }
    DropLook dropLook() const { return look_; }
    // Whether a dragged card with this key may land here.
    bool accepts(const QString& cardKey) const;
    // The place a card dropped at `y` (in the column's coordinates) takes, counted before it is taken out.
    int dropIndexAt(int y) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook(DropLook look);

    KanbanStage stage_;
    QList<KanbanStage> boardStages_;
    QList<Project> jobs_;
    bool limitReached_ = false;
    bool overLimit_ = false;
    KanbanColumnActions actions_;
    DropLook look_ = DropLook::none;
    QWidget* refusalCover_ = nullptr;
    QList<QWidget*> cards_;
};

}  // namespace hm
