// The client pages' endpoints beyond the plain collections: the list's filter choices and the accounting
// link's status. Contacts, addresses, reviews, contracts, orders and payments are collections of their own
// (seed/collections), reached as a client's lists through "/clients/:id/<collection>".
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
    // The demo company has no accounting link: the cards offer to connect one.
    routes.get("/quickbooks/status", [](const auto&, const auto&) { return dataAnswer(QJsonValue()); });
}

}  // namespace hm::demo
