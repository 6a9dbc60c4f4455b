#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "core/state/family.h"
#include "data/models/crm/contact.h"
#include "data/models/supplier.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The search a suppliers list was loaded for. No search and an empty one are different keys: callers turn
// an empty field into none before asking.
struct SuppliersListKey {
    std::optional<QString> search;
    bool operator==(const SuppliersListKey&) const = default;
};

inline size_t qHash(const SuppliersListKey& key, size_t seed = 0) {
    return key.search ? qHashMulti(seed, true, *key.search) : qHashMulti(seed, false);
}
inline QDebug operator<<(QDebug debug, const SuppliersListKey& key) {
    return key.search ? (debug << "search: " << *key.search) : (debug << "search: none");
}

// The company's suppliers for one search, the whole list in one request; dropped when nothing watches it.
// Every supplier write reloads the whole family (see invalidateSuppliersLists).
extern const state::FutureProviderFamily<QList<Supplier>, SuppliersListKey> suppliersListProvider;
// One supplier by id.
extern const state::FutureProviderFamily<Supplier, QString> supplierProvider;
// The people at one supplier, by supplier id.
extern const state::FutureProviderFamily<QList<Contact>, QString> supplierContactsProvider;

// Reloads every cached suppliers list, whatever its search.
void invalidateSuppliersLists(state::ProviderContainer& container);

}  // namespace hm
