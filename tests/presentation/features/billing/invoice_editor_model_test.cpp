#include "presentation/features/billing/editor/invoice_editor_model.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

const QDate kEditorToday(2026, 3, 10);

InvoiceEditorModel::Start editorStart() {
    InvoiceEditorModel::Start start;
    start.today = kEditorToday;
    return start;
}

InvoiceEditorModel newInvoiceModel(std::optional<QString> projectId = std::nullopt) {
    InvoiceEditorModel::Start start = editorStart();
    start.projectId = std::move(projectId);
    return InvoiceEditorModel(start);
}

InvoiceEditorLine editorLine(const char* description, const char* qty, const char* price,
                             bool taxable = false, const char* category = "other") {
    InvoiceEditorLine line;
    line.description = QString::fromUtf8(description);
    line.quantityText = QString::fromLatin1(qty);
    line.priceText = QString::fromLatin1(price);
    line.taxable = taxable;
    line.category = QString::fromLatin1(category);
    return line;
}

TaxRate editorRate(const char* id, double percent) {
    TaxRate rate;
    rate.id = QString::fromLatin1(id);
    rate.name = QStringLiteral("Rate ") + rate.id;
    rate.taxPercentage = percent;
    return rate;
}

// An invoice as the backend sends it: tax 5.00 on a taxable subtotal of 100.00, a PO number, an account.
Invoice storedInvoice(double tax = 5.0, const char* status = "sent") {
    Json json = Json::parse(R"({
        "id": "42", "company_id": "1", "client_id": "7", "client_name": "Ana", "invoice_number": "INV-9",
        "po_number": "PO-1", "bill_to_type": "account", "bill_to_account_id": "3",
        "bill_to_account": {"id": "3", "name": "Souza Holdings"},
        "issue_date": "2026-02-01T12:00:00Z", "due_date": "2026-03-03T12:00:00Z",
        "subtotal": 150, "discount_amount": 0, "total": 155, "currency": "EUR",
        "line_items": [
          {"description": "Tile", "quantity": 2, "unit_price": 50, "total": 100, "unit": "sqft",
           "hidden_on_quote": true, "tax_category": "material", "is_taxable": true, "area_name": "Pool"},
          {"description": "Labour", "quantity": 1.5, "unit_price": 33.3333, "total": 50, "unit": null,
           "hidden_on_quote": false, "tax_category": "labor", "is_taxable": false, "area_name": ""}
        ],
        "attachments": [{"name": "a.pdf", "url": "https://x.test/a.pdf", "mime_type": "application/pdf"}],
        "created_at": "2026-02-01T12:00:00Z", "updated_at": "2026-02-01T12:00:00Z"})");
    json["tax"] = tax;
    json["status"] = status;
    return Invoice::fromJson(json);
}

InvoiceEditorModel editedInvoiceModel(double tax = 5.0) {
    InvoiceEditorModel::Start start = editorStart();
    start.invoiceId = QStringLiteral("42");
    InvoiceEditorModel model(start);
    model.loadInvoice(storedInvoice(tax));
    return model;
}

TEST(InvoiceEditorModelTest, NewInvoiceStartsWithOneBlankLineAndThirtyDaysToPay) {
    InvoiceEditorModel model = newInvoiceModel();
    ASSERT_EQ(model.lines().size(), 1u);
    const InvoiceEditorLine& line = model.lines().front();
    EXPECT_EQ(line.description, QString());
    EXPECT_EQ(line.quantityText, QStringLiteral("1"));
    EXPECT_EQ(line.priceText, QStringLiteral("0.00"));
    EXPECT_EQ(line.category, QStringLiteral("other"));
    EXPECT_FALSE(line.taxable);
    EXPECT_EQ(model.dueDate, kEditorToday.addDays(30));
    EXPECT_EQ(model.currencyCode(), QStringLiteral("USD"));
    model.removeLine(0);
    EXPECT_EQ(model.lines().size(), 1u) << "the last line cannot be removed";
}

TEST(InvoiceEditorModelTest, MoneyFollowsLinesTaxAndDiscount) {
    InvoiceEditorModel model = newInvoiceModel();
    model.lines() = {editorLine("Tile", "2.5", "10.00", true), editorLine("Labour", "1.5", "0.33")};
    model.chooseRate(editorRate("r1", 8.25));
    model.setTaxOn(true);
    EXPECT_DOUBLE_EQ(model.lines()[0].total(), 25.0);
    EXPECT_DOUBLE_EQ(model.subtotal(), 25.5);  // 25 + 0.495, rounded half away from zero once
    EXPECT_DOUBLE_EQ(model.taxableSubtotal(), 25.0);
    EXPECT_DOUBLE_EQ(model.taxAmount(), 2.06);  // 2.0625
    model.discountText = QStringLiteral("7.07");
    EXPECT_DOUBLE_EQ(model.total(), 20.49);
    model.removeLine(0);
    EXPECT_DOUBLE_EQ(model.taxAmount(), 0.0) << "removing the taxable line moves the tax at once";
    model.setTaxOn(false);
    EXPECT_FALSE(model.selectedRate().has_value());
}

TEST(InvoiceEditorModelTest, LineChecksOnSave) {
    struct Case {
        const char* name;
        InvoiceEditorLine line;
        QList<InvoiceEditorIssue> expected;
    };
    const std::vector<Case> cases = {
        {"valid", editorLine("Tile", "2", "10.00"), {}},
        {"blank description counts as text", editorLine(" ", "2", "10.00"), {}},
        {"empty description",
         editorLine("", "2", "10.00"),
         {{QStringLiteral("description"), 0, QStringLiteral("pleaseEnterDescription")}}},
        {"empty quantity",
         editorLine("Tile", "", "10.00"),
         {{QStringLiteral("quantity"), 0, QStringLiteral("required")}}},
        {"zero quantity",
         editorLine("Tile", "0", "10.00"),
         {{QStringLiteral("quantity"), 0, QStringLiteral("invalid")}}},
        {"empty price",
         editorLine("Tile", "1", ""),
         {{QStringLiteral("price"), 0, QStringLiteral("required")}}},
        {"negative price on a material line",
         editorLine("Tile", "1", "-5.00", false, "material"),
         {{QStringLiteral("price"), 0, QStringLiteral("invalid")},
          {QStringLiteral("total"), -1, QStringLiteral("invoiceNegativeTotal")}}},
    };
    for (const Case& c : cases) {
        InvoiceEditorModel model = newInvoiceModel();
        model.clientId = QStringLiteral("7");
        model.lines() = {c.line};
        EXPECT_EQ(model.issues(), c.expected) << c.name;
    }
}

TEST(InvoiceEditorModelTest, DiscountLineMayBeNegativeButTheTotalMayNot) {
    InvoiceEditorModel model = newInvoiceModel();
    model.clientId = QStringLiteral("7");
    model.lines() = {editorLine("Work", "1", "100.00"), editorLine("Promo", "1", "-5.00", false, "discount")};
    EXPECT_TRUE(model.issues().isEmpty());
    model.discountText = QStringLiteral("95.01");
    const QList<InvoiceEditorIssue> issues = model.issues();
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues.front().message, QStringLiteral("invoiceNegativeTotal"));
    model.discountText = QStringLiteral("95.00");
    EXPECT_TRUE(model.issues().isEmpty()) << "a total of exactly zero is allowed";
}

TEST(InvoiceEditorModelTest, NoClientAndNoLinesAreRefused) {
    InvoiceEditorModel model = newInvoiceModel();
    model.lines().clear();
    const QList<InvoiceEditorIssue> issues = model.issues();
    EXPECT_TRUE(issues.contains(
        InvoiceEditorIssue{QStringLiteral("lines"), -1, QStringLiteral("pleaseAddLineItem")}));
    EXPECT_TRUE(issues.contains(
        InvoiceEditorIssue{QStringLiteral("client"), -1, QStringLiteral("pleaseSelectClient")}));
}

TEST(InvoiceEditorModelTest, CreateBodyKeysInOrder) {
    InvoiceEditorModel::Start start = editorStart();
    start.orderId = QStringLiteral("12");
    start.clientId = QStringLiteral("7");
    start.projectId = QStringLiteral("5");
    InvoiceEditorModel model(start);
    model.lines() = {editorLine("Tile", "2", "10.00", true)};
    const Json body = model.body();
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {"client_id",  "bill_to_type",    "bill_to_account_id",
                                               "issue_date", "due_date",        "subtotal",
                                               "tax",        "discount_amount", "total",
                                               "currency",   "line_items",      "notes",
                                               "terms",      "po_number",       "attachments",
                                               "order_id",   "project_id"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(body["issue_date"], "2026-03-10");
    EXPECT_EQ(body["due_date"], "2026-04-09");
    EXPECT_TRUE(body["notes"].is_null());
    EXPECT_TRUE(body["po_number"].is_null());
    EXPECT_EQ(
        body["line_items"][0].dump(),
        R"({"description":"Tile","quantity":2.0,"price":10.0,"total":20.0,"tax_category":"other","is_taxable":true})");
}

TEST(InvoiceEditorModelTest, EditedInvoiceSendsBackWhatTheEditorDoesNotShow) {
    InvoiceEditorModel model = editedInvoiceModel();
    ASSERT_EQ(model.lines().size(), 2u);
    EXPECT_EQ(model.lines()[0].quantityText, QStringLiteral("2"));
    EXPECT_EQ(model.lines()[1].quantityText, QStringLiteral("1.50"));
    EXPECT_EQ(model.currencyCode(), QStringLiteral("EUR"));
    model.poNumber.clear();
    const Json body = model.body();
    EXPECT_TRUE(body.contains("po_number") && body["po_number"].is_null()) << "a cleared PO must clear it";
    EXPECT_EQ(body["invoice_number"], "INV-9");
    EXPECT_EQ(body["currency"], "EUR");
    const Json& first = body["line_items"][0];
    EXPECT_EQ(first["unit"], "sqft");
    EXPECT_EQ(first["hidden_on_quote"], true);
    EXPECT_EQ(first["area_name"], "Pool");
    EXPECT_FALSE(body["line_items"][1].contains("area_name"));
    EXPECT_FALSE(body["line_items"][1].contains("unit"));
    EXPECT_EQ(body["line_items"][1]["hidden_on_quote"], false);
    EXPECT_EQ(body["attachments"].size(), 1u);
}

TEST(InvoiceEditorModelTest, StoredTaxIsMatchedToARateWithoutBeingRecalculated) {
    struct Case {
        double percent;
        bool matches;
    };
    for (const Case c :
         {Case{5.0, true}, Case{4.95, true}, Case{5.09, true}, Case{5.1, false}, Case{8.0, false}}) {
        InvoiceEditorModel model = editedInvoiceModel();
        model.applyActiveRates({editorRate("zero", 0), editorRate("r", c.percent)});
        EXPECT_EQ(model.selectedRate().has_value(), c.matches) << c.percent;
        EXPECT_DOUBLE_EQ(model.taxAmount(), 5.0) << c.percent;
    }
}

TEST(InvoiceEditorModelTest, TaxMatchingNoRateStaysUntilARateIsPicked) {
    InvoiceEditorModel model = editedInvoiceModel(7.0);
    model.applyActiveRates({editorRate("r", 5)});
    ASSERT_FALSE(model.selectedRate().has_value());
    EXPECT_TRUE(model.taxOn());
    model.lines()[0].quantityText = QStringLiteral("3");
    model.recalculateTax();
    EXPECT_DOUBLE_EQ(model.taxAmount(), 7.0) << "editing a line must not zero a tax no rate explains";
    model.chooseRate(editorRate("r", 5));
    EXPECT_DOUBLE_EQ(model.taxAmount(), 7.5);
}

TEST(InvoiceEditorModelTest, NewInvoiceTakesTheFirstPositiveRateOnce) {
    InvoiceEditorModel model = newInvoiceModel();
    model.lines() = {editorLine("Tile", "1", "200.00", true)};
    EXPECT_FALSE(model.applyActiveRates({}));
    EXPECT_TRUE(model.applyActiveRates({editorRate("zero", 0), editorRate("r", 6)}));
    EXPECT_EQ(model.selectedRate()->id, QStringLiteral("r"));
    EXPECT_DOUBLE_EQ(model.taxAmount(), 12.0);
    model.setTaxOn(false);
    EXPECT_FALSE(model.applyActiveRates({editorRate("r", 6)})) << "only the first list counts";
    EXPECT_FALSE(model.taxOn());

    InvoiceEditorModel zeroOnly = newInvoiceModel();
    zeroOnly.applyActiveRates({editorRate("zero", 0)});
    EXPECT_FALSE(zeroOnly.taxOn());
}

TEST(InvoiceEditorModelTest, BillToFollowsTheClientsAccount) {
    InvoiceEditorModel model = newInvoiceModel(QStringLiteral("5"));
    model.updateBillToFromClient(QStringLiteral("3"), QStringLiteral("Souza Holdings"));
    EXPECT_TRUE(model.billToShown);
    EXPECT_EQ(model.billToType, QStringLiteral("account"));
    EXPECT_EQ(model.billToAccountId, QStringLiteral("3"));
    model.chooseBillTo(QStringLiteral("client"));
    EXPECT_FALSE(model.billToAccountId.has_value());
    EXPECT_TRUE(model.body()["bill_to_account_id"].is_null());
    model.chooseBillTo(QStringLiteral("account"));
    EXPECT_EQ(model.body()["bill_to_account_id"], "3") << "choosing the account again must bill it";

    model.chooseClient(QStringLiteral("8"), QStringLiteral("Bruno"));
    EXPECT_EQ(model.projectId, QStringLiteral("5")) << "a job from the route stays";
    EXPECT_FALSE(model.billToShown);
    model.updateBillToFromClient(std::nullopt, std::nullopt);
    EXPECT_EQ(model.billToType, QStringLiteral("client"));
}

TEST(InvoiceEditorModelTest, ChoosingAnotherClientDropsAChosenJob) {
    InvoiceEditorModel model = newInvoiceModel();
    model.chooseClient(QStringLiteral("7"), QStringLiteral("Ana"));
    model.chooseProject(QStringLiteral("9"), QStringLiteral("Deck"));
    model.chooseClient(QStringLiteral("8"), QStringLiteral("Bruno"));
    EXPECT_FALSE(model.projectId.has_value());
    EXPECT_FALSE(model.projectName.has_value());
}

TEST(InvoiceEditorModelTest, DefaultsFillOnlyWhatIsEmpty) {
    InvoiceEditorModel model = newInvoiceModel();
    model.applyDefaults(Json::parse(R"({"default_notes": "Thanks", "default_payment_info": "Pay by wire",
        "default_terms": "Net 15", "default_due_days": 15,
        "project_files": [{"id": 4, "name": "plan.pdf", "url": "u", "size": 10, "mime_type": "application/pdf"}, 3]})"));
    EXPECT_EQ(model.notes, QStringLiteral("Thanks\n\nPay by wire"));
    EXPECT_EQ(model.terms, QStringLiteral("Net 15"));
    EXPECT_EQ(model.dueDate, kEditorToday.addDays(15));
    ASSERT_EQ(model.attachments.size(), 1u);
    EXPECT_EQ(model.attachments.front()->dump(),
              R"({"project_file_id":4,"name":"plan.pdf","url":"u","size":10,"mime_type":"application/pdf"})");
    model.applyDefaults(Json::parse(R"({"default_notes": "Other", "default_terms": "Net 5"})"));
    EXPECT_EQ(model.notes, QStringLiteral("Thanks\n\nPay by wire"));
    EXPECT_EQ(model.terms, QStringLiteral("Net 15"));
}

TEST(InvoiceEditorModelTest, OrderLinesReplaceOnlyUntouchedBlankLines) {
    InvoiceEditorModel model = newInvoiceModel();
    model.addLine();
    model.lines()[1].description = QStringLiteral("Kept");
    InvoiceLineItem item;
    item.description = QStringLiteral("From order");
    item.quantity = 2;
    item.price = 12.5;
    model.takeOverOrderLines({item}, QStringLiteral("CAD"));
    ASSERT_EQ(model.lines().size(), 2u);
    EXPECT_EQ(model.lines()[0].description, QStringLiteral("From order"));
    EXPECT_EQ(model.lines()[1].description, QStringLiteral("Kept"));
    EXPECT_EQ(model.currencyCode(), QStringLiteral("CAD"));
}

}  // namespace
}  // namespace hm
