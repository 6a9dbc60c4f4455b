#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/crm/client_review.h"

namespace hm {

// Which reviews a list asks for; empty texts and false are not sent.
struct ClientReviewsKey {
    QString clientId;
    QString status;
    bool featuredOnly = false;
    bool operator==(const ClientReviewsKey&) const = default;
};

inline size_t qHash(const ClientReviewsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.clientId, key.status, key.featuredOnly);
}
inline QDebug operator<<(QDebug debug, const ClientReviewsKey& key) {
    return debug << "clientId: " << key.clientId << ", status: " << key.status
                 << ", featuredOnly: " << key.featuredOnly;
}

// The reviews of one request, in the order received; dropped when no view watches them.
extern const state::FutureProviderFamily<QList<ClientReview>, ClientReviewsKey> clientReviewsProvider;

}  // namespace hm
