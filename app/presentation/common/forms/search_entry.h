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

}  // namespace hm
