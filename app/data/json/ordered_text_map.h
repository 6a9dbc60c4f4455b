#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace hm {

// A map of text keys that keeps the order in which the backend sent its entries, so that a record written
// back gives the object it read. Lookups are rare and the maps small, so a list of pairs serves.
template <typename T>
using OrderedTextMap = std::vector<std::pair<QString, T>>;

template <typename T>
const T* findInOrderedMap(const OrderedTextMap<T>& map, const QString& key) {
    for (const auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace hm
