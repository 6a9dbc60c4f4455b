// The client and account pages' endpoints beyond the plain collections: the list's filter choices, the
// accounting link's status and the grouping suggestions. Contacts, addresses, reviews, contracts, orders and
// payments are collections of their own (seed/collections), reached as a client's lists through
// "/clients/:id/<collection>".
#include <QJsonArray>
#include <QSet>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

QJsonArray sortedTexts(const QSet<QString>& texts) {
    QStringList list(texts.cbegin(), texts.cend());
    list.sort();
    return QJsonArray::fromStringList(list);
}

// The sources and tags the demo clients use, so every filter choice finds someone.
QJsonObject clientFilterOptions(const DemoCollections& collections) {
    QSet<QString> sources;
    QSet<QString> tags;
    for (const QJsonValue& value : collections.records("clients")) {
        const QJsonObject client = value.toObject();
        if (const QString source = client.value("source").toString(); !source.isEmpty())
            sources.insert(source);
        for (const QJsonValue& tag : client.value("tags").toArray()) {
            if (!tag.toString().isEmpty()) tags.insert(tag.toString());
        }
    }
    return QJsonObject{{"sources", sortedTexts(sources)}, {"tags", sortedTexts(tags)}};
}

}  // namespace

void addClientsArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    routes.get("/clients/filter-options", [&collections](const auto&, const auto&) {
        return dataAnswer(clientFilterOptions(collections));
    });
    // The client and account cards read a parent's addresses and contacts as an object holding the list
    // under the collection's name ({"data": {"contacts": [...]}}), not as the plain list of the generic
    // parent routes. `field` names the record's link to its parent.
    const auto listUnderName = [&collections](const QString& parents, const QString& collection,
                                              const char* field) {
        return [&collections, parents, collection, field](const auto& request, const auto&) {
            const QString id = request.params.value("id");
            if (collections.find(parents, id).isEmpty())
                return test::Answer::error(404, QStringLiteral("Not found"));
            QJsonArray owned;
            for (const QJsonValue& value : collections.records(collection)) {
                if (value.toObject().value(QLatin1String(field)).toVariant().toString() == id)
                    owned.append(value);
            }
            return dataAnswer(QJsonObject{{collection, owned}});
        };
    };
    // Addresses belong by "addressable_id", which is what the app sends when it adds one through
    // "/addresses".
    routes.get("/clients/:id/addresses",
               listUnderName(QStringLiteral("clients"), QStringLiteral("addresses"), "addressable_id"));
    routes.get("/clients/:id/contacts",
               listUnderName(QStringLiteral("clients"), QStringLiteral("contacts"), "client_id"));
    routes.get("/accounts/:id/contacts",
               listUnderName(QStringLiteral("accounts"), QStringLiteral("contacts"), "account_id"));
    // The demo company has no accounting link: the cards offer to connect one, and no client has a saved
    // payment method there.
    routes.get("/quickbooks/status", [](const auto&, const auto&) { return dataAnswer(QJsonValue()); });
    routes.get("/quickbooks/payments/methods/:client",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    // Every demo client already belongs where it should: nothing to group.
    routes.get("/accounts/grouping-suggestions", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"suggestions", QJsonArray()}});
    });
}

}  // namespace hm::demo
