#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "presentation/features/project_detail/project_detail_card_id.h"

namespace hm {

// The user's choice of job page cards: which are switched off and, when the user reordered them, the full
// order. No order means the page's own default arrangement, not merely the declaration order.
struct ProjectDetailPrefs {
    QList<ProjectDetailCardId> hidden;  // in the order they were hidden, no repeats
    std::optional<QList<ProjectDetailCardId>> order;

    bool isHidden(ProjectDetailCardId id) const { return hidden.contains(id); }
    bool operator==(const ProjectDetailPrefs&) const = default;
};

// The stored hidden list: names that match no card are dropped; an empty text is none.
QList<ProjectDetailCardId> parseHiddenProjectCards(const QString& stored);
// The stored order completed with the cards it lacks (in declaration order), so cards added later come at
// the end; repeated names are kept as stored. An empty text is no order.
std::optional<QList<ProjectDetailCardId>> parseProjectCardOrder(const QString& stored);
QString joinProjectCardNames(const QList<ProjectDetailCardId>& cards);
// The full order after the dialog moved the row at `oldIndex` of `listed` to `newIndex` (counted with the
// dragged row still in place; `listed.size()` drops it after the last row). Cards the dialog does not list
// keep their places relative to the listed ones.
QList<ProjectDetailCardId> reorderedProjectCards(const std::optional<QList<ProjectDetailCardId>>& order,
                                                 int oldIndex, int newIndex,
                                                 const QList<ProjectDetailCardId>& listed);

// The card preferences of this installation, shared by every user of the machine and never sent to the
// backend. Every change is published before it is written, so the page never waits for the store.
class ProjectDetailPreferencesNotifier : public state::Notifier<ProjectDetailPrefs> {
public:
    ProjectDetailPrefs build(state::Ref& ref) override;
    void toggle(ProjectDetailCardId id);
    void reorder(int oldIndex, int newIndex, const QList<ProjectDetailCardId>& listed);
    void reset();

    static constexpr const char* kHiddenKey = "project_detail_hidden_cards";
    static constexpr const char* kOrderKey = "project_detail_card_order";

private:
    void load();
};

extern const state::NotifierProvider<ProjectDetailPreferencesNotifier> projectDetailPreferencesProvider;

}  // namespace hm
