#pragma once

#include <QList>
#include <QString>
#include <any>
#include <functional>

#include "core/state/async_value.h"

class QWidget;

namespace hm {

// One record offered by a searchable dropdown: the record itself (any_cast by the selector that made it),
// its group name and its row view.
struct SearchEntry {
    std::any value;
    QString group;
    std::function<QWidget*(QWidget* parent)> view;
};

using SearchState = state::AsyncValue<QList<SearchEntry>>;
// Starts a search for the trimmed query (empty: unfiltered) and publishes its state, as often as it
// changes (loading, then data or error). Publishing after the sheet closed or the query moved on is safe.
using SearchLoader = std::function<void(const QString& query, std::function<void(SearchState)> publish)>;

// Hands a record search's state to the sheet: loading until the first answer, the error of a failed search,
// else the entries `toEntries` makes of the records.
template <class Records, class ToEntries>
void publishSearch(const state::AsyncValue<Records>& state, const std::function<void(SearchState)>& publish,
                   ToEntries toEntries) {
    if (state.isLoading() && !state.hasValue()) return publish(SearchState::loading());
    if (state.hasError() && !state.isLoading()) return publish(SearchState::error(state.error()));
    publish(SearchState::data(toEntries(*state.valueOrNull())));
}

}  // namespace hm
