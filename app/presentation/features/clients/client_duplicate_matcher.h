#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/models/crm/client.h"

namespace hm {

// Finds clients that already exist under a name like the one being typed, for the quick-create dialog
// and the client form.
struct ClientDuplicateMatcher {
    // Lower case; every run of characters that are neither letters nor digits (accented letters count as
    // letters) becomes one space; trimmed.
    static QString normalize(const QString& name);
    // 0 equal, 1 the client's name starts with the query, 2 contains it, 3 is contained in it, 4 otherwise.
    static int score(const QString& normalizedClient, const QString& normalizedQuery);
    // The candidates whose normalised name equals, contains or is contained in the normalised name, best
    // score first, ties by lower-cased name; empty for a normalised name under 2 characters. `excludeId`
    // leaves out the client being edited.
    static QList<Client> find(const QList<Client>& candidates, const QString& name,
                              const std::optional<QString>& excludeId = std::nullopt);
};

}  // namespace hm
