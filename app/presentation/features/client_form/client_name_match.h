#pragma once

#include <QList>
#include <QString>

#include "data/models/crm/client.h"

namespace hm {

// How the client form finds existing clients whose names resemble a new client's name, so the user can
// open one instead of creating a second record.
class ClientNameMatch {
public:
    // Lower case; every run of characters that are neither letters nor digits (accented letters count as
    // letters) becomes one space; trimmed; white space collapsed.
    static QString normalizeName(const QString& text);
    // 0 equal, 1 the candidate starts with the query, 2 contains it, 3 the query contains the candidate,
    // 4 otherwise. Both names already normalised.
    static int matchScore(const QString& candidate, const QString& query);
    // The clients whose normalised name equals, contains or lies within the normalised name, best score
    // first and equal scores by lower-cased name; `excludeId` (the client being edited) is left out. A
    // name that normalises to fewer than two characters matches nothing.
    static QList<Client> candidates(const QList<Client>& clients, const QString& name,
                                    const QString& excludeId = {});
};

}  // namespace hm
