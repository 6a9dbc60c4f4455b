#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/json/ordered_text_map.h"
#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/project/kanban_field_style.h"

namespace hm {

// The signed-in user's arrangement of the job card (GET "/me/preferences/kanban-card"); an empty list
// when nobody is signed in. Cards treat a list that is loading or failed as no arrangement at all.
extern const state::FutureProvider<QList<KanbanCardFieldPref>> kanbanCardFieldsProvider;
// The company's text styles of the card fields by field key; an empty map without a company.
extern const state::FutureProvider<OrderedTextMap<KanbanFieldStyle>> kanbanCardStylesProvider;
// The signed-in user's job-table columns in display order (GET "/me/preferences/project-table"); an empty
// list when nobody is signed in.
extern const state::FutureProvider<QList<ProjectTableColumnPref>> projectTableColumnsProvider;

}  // namespace hm
