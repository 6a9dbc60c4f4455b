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
    // A client's addresses come under "addresses", and belong to it by "addressable_id" (which is what the
    // app sends when it adds one through "/addresses").
    routes.get("/clients/:id/addresses", [&collections](const auto& request, const auto&) {
        if (collections.find(QStringLiteral("clients"), request.params.value("id")).isEmpty())
            return test::Answer::error(404, QStringLiteral("Not found"));
        QJsonArray addresses;
        for (const QJsonValue& value : collections.records("addresses")) {
            if (value.toObject().value("addressable_id").toVariant().toString() == request.params.value("id"))
                addresses.append(value);
        }
        return dataAnswer(QJsonObject{{"addresses", addresses}});
    });
    // The contact cards read a parent's contacts under "contacts", belonging to it by "client_id" or
    // "account_id".
    const auto contactsOf = [&collections](const QString& parents, const char* field) {
        return [&collections, parents, field](const auto& request, const auto&) {
            const QString id = request.params.value("id");
            if (collections.find(parents, id).isEmpty())
                return test::Answer::error(404, QStringLiteral("Not found"));
            QJsonArray contacts;
            for (const QJsonValue& value : collections.records("contacts")) {
                if (value.toObject().value(QLatin1String(field)).toVariant().toString() == id)
                    contacts.append(value);
            }
            return dataAnswer(QJsonObject{{"contacts", contacts}});
        };
    };
    routes.get("/clients/:id/contacts", contactsOf(QStringLiteral("clients"), "client_id"));
    routes.get("/accounts/:id/contacts", contactsOf(QStringLiteral("accounts"), "account_id"));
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
