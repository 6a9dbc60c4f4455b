#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "data/datasources/bid_packages_datasource.h"
#include "data/datasources/catalog_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/price_book_datasource.h"
#include "data/datasources/procurement_datasource.h"
#include "data/datasources/purchase_requisition_datasource.h"
#include "data/datasources/supplier_datasource.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

// A purchase order with the keys its record requires.
std::string orderJson(const char* id) {
    return std::string(R"({"id": ")") + id +
           R"(", "company_id": "c", "supplier_id": "s", "number": "PO-1", "items": []})";
}

TEST(PurchasingDataSourcesTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    ProcurementDataSource orders(f.api);
    PurchaseRequisitionDataSource requisitions(f.api);
    VendorBillDataSource bills(f.api);
    const std::optional<QString> none;
    const std::optional<QString> draft = QStringLiteral("draft");
    const std::optional<QString> empty = QString();
    ProcurementDataSource::EmailOptions plain;
    plain.attachPdf = false;
    plain.ccEmails = QStringList{};
    ProcurementDataSource::EmailOptions full;
    full.customMessage = QString();
    full.ccEmails = QStringList{"a@x.com"};
    full.toEmail = QStringLiteral("s@x.com");
    full.subject = QStringLiteral("PO 7");
    const Json items = Json::array({{{"purchase_order_item_id", "l1"}}});
    const std::vector<CallCase> rows = {
        {"orders", ignoring<WholeList<PurchaseOrder>>([&] { return orders.getPurchaseOrders(none); }), "GET",
         "/api/v1/purchase-orders", "page=1", ""},
        {"draft orders", ignoring<WholeList<PurchaseOrder>>([&] { return orders.getPurchaseOrders(draft); }),
         "GET", "/api/v1/purchase-orders", "page=1&status=draft", ""},
        {"receive", ignoring<Json>([&] { return orders.receiveItems(items, "po1"); }), "POST",
         "/api/v1/purchase-orders/po1/receive", "", R"({"items": [{"purchase_order_item_id": "l1"}]})"},
        {"preview", ignoring<Json>([&] { return orders.purchaseOrderEmailPreview("po1", none, none); }),
         "POST", "/api/v1/purchase-orders/po1/email-preview", "", "{}"},
        {"plain e-mail",
         ignoring<SendPOEmailResult>([&] { return orders.sendPurchaseOrderEmail("po1", plain); }), "POST",
         "/api/v1/purchase-orders/po1/send-email", "", R"({"attach_pdf": false})"},
        {"full e-mail",
         ignoring<SendPOEmailResult>([&] { return orders.sendPurchaseOrderEmail("po1", full); }), "POST",
         "/api/v1/purchase-orders/po1/send-email", "",
         R"({"custom_message": "", "cc_emails": ["a@x.com"], "to_email": "s@x.com", "subject": "PO 7",
             "attach_pdf": true})"},
        {"export", ignoring<Json>([&] { return orders.exportPurchaseOrderToQuickBooks("po1"); }), "POST",
         "/api/v1/purchase-orders/po1/export-quickbooks-po", "", ""},
        {"requisitions", ignoring<WholeList<PurchaseRequisition>>([&] {
             return requisitions.getRequisitions(none, empty, none);
         }),
         "GET", "/api/v1/purchase-requisitions", "page=1&search=", ""},
        {"clear supplier",
         ignoring<PurchaseRequisition>([&] { return requisitions.assignItemSupplier("r1", "l1", none); }),
         "PUT", "/api/v1/purchase-requisitions/r1/items/l1/supplier", "", R"({"supplier_id": null})"},
        {"bills of an order",
         ignoring<WholeList<VendorBill>>([&] { return bills.getVendorBills(QStringLiteral("po1")); }), "GET",
         "/api/v1/vendor-bills", "page=1&purchase_order_id=po1", ""},
        {"payment", ignoring<VendorBill>([&] { return bills.recordPayment("b1", 250.5); }), "POST",
         "/api/v1/vendor-bills/b1/record-payment", "",
         R"({"amount": 250.5, "payment_method": "bank_transfer"})"},
        {"dismiss", ignoring<void>([&] { return bills.dismissInbound("m1"); }), "POST",
         "/api/v1/vendor-bills/inbox/m1/dismiss", "", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "x"}})");
}

TEST(PurchasingDataSourcesTest, EnvelopesOfThePurchasingAnswers) {
    ClientFixture f;
    ProcurementDataSource orders(f.api);
    VendorBillDataSource bills(f.api);
    PurchaseRequisitionDataSource requisitions(f.api);
    const ProcurementDataSource::EmailOptions options;

    f.backend.on("POST", "/api/v1/purchase-orders/po1/send-email",
                 Answer::rawJson(QByteArray::fromStdString(R"({"data": )" + orderJson("po1") + "}")));
    auto sent = runTask(orders.sendPurchaseOrderEmail("po1", options));
    ASSERT_TRUE(sent.value) << sent.failureText();
    EXPECT_EQ(sent.value->purchaseOrder.id, QStringLiteral("po1"));
    EXPECT_FALSE(sent.value->emailLog);
    f.backend.on("POST", "/api/v1/purchase-orders/po1/send-email",
                 Answer::rawJson(QByteArray::fromStdString(
                     R"({"data": {"data": )" + orderJson("po2") +
                     R"(, "email_log": {"id": "l1", "recipient_email": "s@x.com"}}})")));
    sent = runTask(orders.sendPurchaseOrderEmail("po1", options));
    ASSERT_TRUE(sent.value) << sent.failureText();
    EXPECT_EQ(sent.value->purchaseOrder.id, QStringLiteral("po2"));
    ASSERT_TRUE(sent.value->emailLog);
    EXPECT_EQ(sent.value->emailLog->recipientEmail, QStringLiteral("s@x.com"));

    f.backend.on("POST", "/api/v1/purchase-orders/po1/receive", Answer::rawJson(R"({"message": "ok"})"));
    const Json items = Json::array();
    EXPECT_EQ(*runTask(orders.receiveItems(items, "po1")).value, Json::object());
    f.backend.on("GET", "/api/v1/purchase-orders/po1", Answer::rawJson(R"({"message": "ok"})"));
    EXPECT_TRUE(runTask(orders.getPurchaseOrder("po1")).failedWith<NotFoundException>());
    f.backend.on(
        "GET", "/api/v1/purchase-orders",
        Answer::rawJson(QByteArray::fromStdString(R"({"data": [)" + orderJson("po1") +
                                                  R"(], "meta": {"current_page": 1, "last_page": 2}})")));
    const auto page = runTask(orders.getPurchaseOrders(std::nullopt));
    ASSERT_TRUE(page.value) << page.failureText();
    ASSERT_EQ(page.value->items.size(), 1);
    EXPECT_EQ(page.value->items[0].number, QStringLiteral("PO-1"));
    EXPECT_TRUE(page.value->capped);
    // An order the record cannot read fails the list rather than handing out half an order.
    f.backend.on("GET", "/api/v1/purchase-orders", Answer::rawJson(R"({"data": [{"id": "po1"}]})"));
    EXPECT_TRUE(runTask(orders.getPurchaseOrders(std::nullopt)).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/vendor-bills/summary", Answer::rawJson(R"({"open": 3})"));
    EXPECT_EQ(*runTask(bills.getSummary()).value, Json::parse(R"({"open": 3})"));
    f.backend.on("GET", "/api/v1/vendor-bills/inbox", Answer::rawJson(R"({})"));
    EXPECT_TRUE(runTask(bills.getInbox()).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/purchase-requisitions/r1/convert-to-po", Answer::rawJson(R"({})"));
    EXPECT_EQ(*runTask(requisitions.convertToPurchaseOrder("r1")).value, Json::object());
}

TEST(SupplierDataSourceTest, SendsRequestsAndReadsSuppliers) {
    ClientFixture f;
    SupplierDataSource suppliers(f.api);
    BidPackagesDataSource packages(f.api);
    const std::optional<QString> emptySearch = QString();
    const std::optional<QString> search = QStringLiteral("ac");
    const std::optional<QString> contact = QStringLiteral("k1");
    SupplierDataSource::ContactFields fields;
    fields.firstName = QStringLiteral("Ann");
    const Json noBody;
    const Json invite = {{"supplier_id", "s1"}};
    const std::vector<CallCase> rows = {
        {"all", ignoring<QList<Supplier>>([&] { return suppliers.getSuppliers(emptySearch); }), "GET",
         "/api/v1/suppliers", "", ""},
        {"search", ignoring<QList<Supplier>>([&] { return suppliers.getSuppliers(search); }), "GET",
         "/api/v1/suppliers", "filter[name]=ac", ""},
        {"pricing", ignoring<QList<Supplier>>([&] { return suppliers.getSuppliersFromPricing(emptySearch); }),
         "GET", "/api/v1/suppliers/from-pricing", "", ""},
        {"new contact",
         ignoring<Contact>([&] { return suppliers.saveSupplierContact("s1", std::nullopt, fields); }), "POST",
         "/api/v1/suppliers/s1/contacts", "",
         R"({"first_name": "Ann", "last_name": null, "title": null, "email": null, "phone": null, "cell": null,
             "is_primary": false, "notes": null})"},
        {"changed contact",
         ignoring<Contact>([&] { return suppliers.saveSupplierContact("s1", contact, fields); }), "PUT",
         "/api/v1/suppliers/s1/contacts/k1", "", std::nullopt},
        {"void package", ignoring<Json>([&] { return packages.action("p1", "b1", "void", noBody); }), "POST",
         "/api/v1/projects/p1/bid-packages/b1/void", "", "{}"},
        {"invite", ignoring<Json>([&] { return packages.action("p1", "b1", "invite", invite); }), "POST",
         "/api/v1/projects/p1/bid-packages/b1/invite", "", R"({"supplier_id": "s1"})"},
        {"remove file", ignoring<Json>([&] { return packages.removeFile("p1", "b1", "7"); }), "DELETE",
         "/api/v1/projects/p1/bid-packages/b1/files/7", "", ""},
    };
    expectRequests(f, rows, R"({"data": []})");

    f.backend.on("GET", "/api/v1/suppliers/s1/contacts", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(suppliers.getSupplierContacts("s1")).value->isEmpty());
    f.backend.on("GET", "/api/v1/suppliers/s1", Answer::rawJson(R"({"data": [1]})"));
    EXPECT_TRUE(runTask(suppliers.getSupplier("s1")).failedWith<NotFoundException>());
}

TEST(CatalogDataSourceTest, SendsRequestsAndWrapsAnswers) {
    ClientFixture f;
    CatalogDataSource catalog(f.api);
    PriceBookDataSource prices(f.api);
    TakeoffArea saved;
    saved.id = QStringLiteral("ar1");
    saved.assemblyId = QStringLiteral("as1");
    TakeoffArea fresh;
    fresh.assemblyId = QStringLiteral("as2");
    fresh.name = QStringLiteral("Front lawn");
    fresh.type = QStringLiteral("lawn");
    const std::vector<TakeoffArea> areas{saved, fresh};
    const std::optional<QString> noCategory;
    const std::vector<CallCase> rows = {
        {"items", ignoring<std::vector<CatalogItem>>([&] { return catalog.items(""); }), "GET",
         "/api/v1/catalog/items", "", ""},
        {"search items", ignoring<std::vector<CatalogItem>>([&] { return catalog.items("tile", true); }),
         "GET", "/api/v1/catalog/items", "q=tile&include_inactive=1", ""},
        {"save takeoff", ignoring<Takeoff>([&] { return catalog.saveTakeoff("t1", areas); }), "PUT",
         "/api/v1/catalog/takeoffs/t1", "",
         R"({"areas": [{"id": "ar1", "name": "", "assembly_id": "as1", "inputs": {}, "photos": []},
                       {"name": "Front lawn", "assembly_id": "as2", "inputs": {}, "photos": [], "type": "lawn"}]})"},
        {"estimate", ignoring<Json>([&] { return catalog.estimate("t1"); }), "POST",
         "/api/v1/catalog/takeoffs/t1/estimate", "", ""},
        {"price book", ignoring<Json>([&] { return prices.list(""); }), "GET", "/api/v1/price-book", "", ""},
        {"whole price book", ignoring<Json>([&] { return prices.list("", std::nullopt, true); }), "GET",
         "/api/v1/price-book", "all=1", ""},
        {"adjust", ignoring<qint64>([&] { return prices.adjust(noCategory, -5.0); }), "POST",
         "/api/v1/price-book/adjust", "", R"({"percent": -5.0})"},
        {"fee", ignoring<Json>([&] { return prices.feePreview(120.0); }), "GET",
         "/api/v1/payments/fee-preview", "amount=120&method=card", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "t1", "adjusted": 12.0}})");

    f.backend.on("POST", "/api/v1/price-book/adjust", Answer::rawJson(R"({"data": {"adjusted": 12.0}})"));
    EXPECT_EQ(runTask(prices.adjust(noCategory, 3.0)).value, 12);
    const QList<QPair<QString, QString>> columns{{"name", "Item"}};
    (void)runTask(prices.importCsv("a,b", "book.csv", columns));
    const auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "file");  // the file first, then the column map, as added
    EXPECT_EQ(parts[1].name, "map[name]");
    EXPECT_EQ(parts[1].data, "Item");
}

TEST(CatalogRecordsTest, TakeoffsAndLabels) {
    const CatalogItem item(Json::parse(R"({"id": "i1"})"));
    EXPECT_EQ(item.kind(), "material");
    EXPECT_EQ(item.name(), "");
    const auto place = [](const char* json) { return Takeoff(Json::parse(json)).place(); };
    EXPECT_FALSE(place(R"({"id": "t", "place": {"lat": "1", "lng": 2}})"));
    EXPECT_FALSE(place(R"({"id": "t", "place": {"lat": 1}})"));
    EXPECT_FALSE(place(R"({"id": "t", "place": "here"})"));
    ASSERT_TRUE(place(R"({"id": "t", "place": {"lat": 1, "lng": 2.5, "address": "Main"}})"));
    EXPECT_EQ(place(R"({"id": "t", "place": {"lat": 1, "lng": 2.5}})")->longitude, 2.5);

    const auto area = TakeoffArea::fromJson(Json::parse(R"({"assembly_id": "a1", "photos": [3, "x.jpg"]})"));
    EXPECT_EQ(area.id, "");
    EXPECT_EQ(area.photos, (QStringList{"3", "x.jpg"}));
    EXPECT_FALSE(area.shape);
    EXPECT_EQ(area.toJson(),
              Json::parse(R"({"name": "", "assembly_id": "a1", "inputs": {}, "photos": ["3", "x.jpg"]})"));
    const auto shape = AreaShape::fromJson(Json::object());
    EXPECT_EQ(shape.kind, "polygon");
    EXPECT_TRUE(shape.points.empty());

    EXPECT_EQ(pickLabel(Json::parse(R"({"en": "Width"})"), "pt", "?"), "Width");
    EXPECT_EQ(pickLabel(Json("Width"), "pt", "?"), "?");
    EXPECT_EQ(catalogLang("pt-BR"), "pt");
    EXPECT_EQ(catalogLang("fr"), "en");
}

}  // namespace
}  // namespace hm::test
