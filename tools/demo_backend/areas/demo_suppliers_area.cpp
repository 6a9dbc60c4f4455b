// The supplier pages' endpoints beyond the "suppliers" collection: the people at each supplier, the
// price-list suppliers a new supplier can be copied from and the accounting link's vendors. The demo
// company has no accounting link, so the vendor list only serves the form's lookups when one is faked.
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

QJsonArray demoSupplierRowsMatching(const QJsonArray& rows, const QString& search) {
    if (search.isEmpty()) return rows;
    QJsonArray kept;
    for (const QJsonValue& row : rows)
        if (row.toObject().value("name").toString().contains(search, Qt::CaseInsensitive)) kept.append(row);
    return kept;
}

}  // namespace

void addSuppliersArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("suppliers"));
    auto contacts = std::make_shared<QJsonArray>(seed.value("supplier_contacts").toArray());
    auto nextContact = std::make_shared<int>(100);
    routes.get("/suppliers/:id/contacts", [contacts](const auto& request, const auto&) {
        QJsonArray owned;
        for (const QJsonValue& contact : *contacts)
            if (contact.toObject().value("supplier_id").toString() == request.params.value("id"))
                owned.append(contact);
        return dataAnswer(QJsonObject{{"contacts", owned}});
    });
    routes.post("/suppliers/:id/contacts", [contacts, nextContact](const auto& request, const auto&) {
        QJsonObject contact = QJsonDocument::fromJson(request.body).object();
        contact["id"] = QStringLiteral("s%1").arg((*nextContact)++);
        contact["company_id"] = QStringLiteral("1");
        contact["supplier_id"] = request.params.value("id");
        contacts->append(contact);
        return dataAnswer(contact, 201);
    });
    routes.put("/suppliers/:id/contacts/:contact", [contacts](const auto& request, const auto&) {
        for (qsizetype i = 0; i < contacts->size(); ++i) {
            QJsonObject contact = contacts->at(i).toObject();
            if (contact.value("id").toString() != request.params.value("contact")) continue;
            const QJsonObject changes = QJsonDocument::fromJson(request.body).object();
            for (auto it = changes.begin(); it != changes.end(); ++it) contact[it.key()] = it.value();
            contacts->replace(i, contact);
            return dataAnswer(contact);
        }
        return test::Answer::error(404, QStringLiteral("Not found"));
    });
    routes.on("DELETE", "/suppliers/:id/contacts/:contact", [contacts](const auto& request, const auto&) {
        for (qsizetype i = 0; i < contacts->size(); ++i) {
            if (contacts->at(i).toObject().value("id").toString() != request.params.value("contact"))
                continue;
            contacts->removeAt(i);
            return test::Answer::empty();
        }
        return test::Answer::error(404, QStringLiteral("Not found"));
    });
    const QJsonArray priceList = seed.value("price_list_suppliers").toArray();
    routes.get("/suppliers/from-pricing", [priceList](const auto& request, const auto&) {
        return dataAnswer(demoSupplierRowsMatching(priceList, request.queryValue("search")));
    });
    const QJsonArray vendors = seed.value("quickbooks_vendors").toArray();
    routes.get("/quickbooks/browse/vendors", [vendors](const auto& request, const auto&) {
        return dataAnswer(
            QJsonObject{{"data", demoSupplierRowsMatching(vendors, request.queryValue("search"))}});
    });
    routes.get("/quickbooks/mappings/vendors",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
}

}  // namespace hm::demo
