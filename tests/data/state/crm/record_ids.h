#pragma once

#include <QStringList>

#include "data/models/crm/client.h"

namespace hm::test {

// The ids of a list of records, in list order: what a test compares a shown list with.
template <class Records>
QStringList idsOf(const Records& records) {
    QStringList ids;
    for (const auto& record : records) ids << record.id;
    return ids;
}

inline Client clientNamed(const QString& name) {
    Client client;
    client.name = name;
    return client;
}

}  // namespace hm::test
