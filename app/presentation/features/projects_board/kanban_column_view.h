#pragma once

#include <QFrame>
#include <QList>
#include <functional>
#include <optional>

#include "data/json/ordered_text_map.h"
#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/project/kanban_field_style.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"
#include "data/models/scheduling/scheduled_activity_type.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/shared/state/activity_colors_state.h"

class QLabel;
class QScrollArea;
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

// What every card of the board is drawn with, taken once per drawing of the board.
struct KanbanCardLook {
    ProjectCardMoney money;
    std::optional<QList<KanbanCardFieldPref>> fields;  // none while the layout loads or after it failed
    OrderedTextMap<KanbanFieldStyle> styles;
    // The scheduled activities' type colour, icon and name.
    std::function<ActivityTypeChrome(ScheduledActivityType, const std::optional<QString>&)> activityChrome;
    bool operator==(const KanbanCardLook& other) const {
        return money.visible == other.money.visible &&
               money.hideProjectValues == other.money.hideProjectValues && fields == other.fields &&
               styles == other.styles;
    }
};

// One stage of the board: its coloured strip, header with count (and limit), and its cards. Cards dragged
// over it show whether they may land, by the source stage's transitions and the column's limit.
// Cards are built only once the column comes near the board's window, and then only as far down as the
// column's list shows plus a margin; scrolling the list builds the rest as it comes into view.
class KanbanColumnView : public QFrame {
public:
    enum class DropLook { none, accepted, refused };

    KanbanColumnView(KanbanStage stage, QList<KanbanStage> boardStages, QList<Project> jobs,
                     QStringList syncingIds, bool wipLimitsEnabled, KanbanCardLook look,
                     KanbanColumnActions actions, QWidget* parent = nullptr);

    static constexpr int kWidth = 330;

    const KanbanStage& stage() const { return stage_; }
    int count() const { return int(jobs_.size()); }
    DropLook dropLook() const { return look_; }
    // Whether a dragged card with this key may land here.
    bool accepts(const QString& cardKey) const;
    // The place a card dropped at `y` (in the column's coordinates) takes, counted before it is taken out.
    int dropIndexAt(int y) const;
    // Builds the cards that the list's window (plus a margin) shows; the board calls it once the column
    // comes near its own window.
    void reveal();
    bool revealed() const { return revealed_; }
    int builtCards() const { return int(cards_.size()); }
    // Keeps the list's position of the column this one replaces.
    void takeScrollFrom(const KanbanColumnView* previous);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook(DropLook look);
    void buildCardsTo(int bottom);
    QWidget* buildCard(int index);

    KanbanStage stage_;
    QList<KanbanStage> boardStages_;
    QList<Project> jobs_;
    QStringList syncingIds_;
    KanbanCardLook cardLook_;
    bool limitReached_ = false;
    bool overLimit_ = false;
    KanbanColumnActions actions_;
    DropLook look_ = DropLook::none;
    QWidget* refusalCover_ = nullptr;
    QList<QWidget*> cards_;
    QScrollArea* list_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    bool revealed_ = false;
    int builtHeight_ = 0;
};

}  // namespace hm
