#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QUrlQuery>

#include "core/async/debouncer.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/selectors/supplier_selector_field.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/features/suppliers/supplier_contact_dialog.h"
#include "presentation/features/suppliers/supplier_contacts_section.h"
#include "presentation/features/suppliers/supplier_details_sheet.h"
#include "presentation/features/suppliers/supplier_form_screen.h"
#include "presentation/features/suppliers/supplier_menu_entries.h"
#include "presentation/features/suppliers/supplier_name_lookup.h"
#include "presentation/features/suppliers/supplier_screens.h"
#include "presentation/features/suppliers/suppliers_screen.h"
#include "support/fake_clock.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// A task without a result, awaited to its end (its failure, if any, surfaces in the test's result).
QCoro::Task<bool> supplierTaskDone(QCoro::Task<> task) {
    co_await std::move(task);
    co_return true;
}

// Saves a picture of the screen when HM_SCREENSHOT_DIR names a folder (for looking at the screens).
void shootSupplierScreen(QWidget& screen, const QString& name) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

QJsonObject supplierRow(const QString& id, const QString& name, const QJsonObject& extra = {}) {
    QJsonObject row{{"id", id}, {"name", name}};
    for (auto it = extra.begin(); it != extra.end(); ++it) row.insert(it.key(), it.value());
    return row;
}

class SupplierScreens : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/suppliers",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{supplierRow("s1", "Alder Stone", {{"city", "Portland"}}),
                                            supplierRow("s2", "Birch Rentals", {{"city", "Boston"}}),
                                            supplierRow("s3", "Cedar Supply", {{"city", "Newport"}}),
                                            supplierRow("sys", "Our shop", {{"is_system", true}})}}}));
        backend->on("GET", "/api/v1/quickbooks/status", Answer::error(404, "Not connected"));
        nav.pushForAnswer = [this](const QString& location, std::any, std::function<void(const std::any&)>) {
            pushed << location;
        };
        nav.close = [this](const std::any& answer) { answers.push_back(answer); };
    }
    static void show(QWidget& screen, int width = 1200, int height = 800) {
        screen.resize(width, height);
        screen.show();
        QApplication::processEvents();
    }
    static QString snackText(QWidget& window) {
        SnackBarHost* host = SnackBarHost::of(&window);
        return host && host->current() ? host->current()->text : QString();
    }
    static void answerConfirmation(QWidget& window, const QString& button) {
        QDialog* dialog = nullptr;
        ASSERT_TRUE(test::waitUntil(
            [&] { return (dialog = window.findChild<QDialog*>(QStringLiteral("ConfirmationDialog"))); }));
        ASSERT_TRUE(test::clickText(dialog, button));
    }

    AccountNavigation nav;
    QStringList pushed;
    std::vector<std::any> answers;
};

TEST_F(SupplierScreens, BulkDeleteTakesOnlyTheShownSelectionAndReportsTheLastFailure) {
    backend->on("DELETE", "/api/v1/suppliers/:id", Answer::error(409, "Supplier has open orders"));
    QWidget window;
    SnackBarHost::install(&window);
    auto* screen = new SuppliersScreen(*container, {nav, [](const QString&) { return true; }}, &window);
    window.resize(1200, 800);
    screen->resize(1200, 800);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return screen->shownSuppliers().size() == 4; }));

    SupplierListFilter filter;
    filter.city = QStringLiteral("port");
    screen->setFilter(filter);
    screen->setChecked("s1", true);
    screen->toggleSelectAll();  // part of the shown suppliers: all of them
    EXPECT_EQ(screen->selectedIds(), (QSet<QString>{"s1", "s3"}));
    screen->toggleSelectAll();
    EXPECT_TRUE(screen->selectedIds().isEmpty());
    screen->toggleSelectAll();
    EXPECT_EQ(screen->selectedIds(), (QSet<QString>{"s1", "s3"}));

    filter.city = QStringLiteral("newport");
    screen->setFilter(filter);
    screen->bulkDelete();
    answerConfirmation(window, "Delete");
    ASSERT_TRUE(
        test::waitUntil([&] { return screen->selectedIds().isEmpty() && !snackText(window).isEmpty(); }));
    EXPECT_EQ(backend->requestsTo("DELETE", "/api/v1/suppliers/s3").size(), 1);
    EXPECT_TRUE(backend->requestsTo("DELETE", "/api/v1/suppliers/s1").isEmpty());
    EXPECT_EQ(snackText(window), QStringLiteral("0 ✓  •  1 ✕\nSupplier has open orders"));
    EXPECT_FALSE(screen->isSelectionMode());
}

TEST_F(SupplierScreens, MenusFollowTheSupplierKindAndTheQuickBooksLink) {
    Supplier own;
    own.id = "s1";
    own.piecesCount = 4;
    Supplier material = own;
    material.source = QStringLiteral("material");
    const auto values = [](const QList<SupplierMenuEntry>& entries) {
        QStringList out;
        for (const SupplierMenuEntry& entry : entries)
            out << (entry.divider    ? QStringLiteral("|")
                    : entry.disabled ? QStringLiteral("linked")
                                     : entry.value);
        return out;
    };
    const struct {
        const char* name;
        const Supplier* supplier;
        SupplierMenuFlags flags;
        QStringList card;
        QStringList actions;
    } cases[] = {
        {"not connected",
         &own,
         {false, false, true, true},
         {"details", "create_client", "|", "materials", "edit", "delete"},
         {"details", "materials", "edit", "|", "delete"}},
        {"connected",
         &own,
         {true, false, false, false},
         {"details", "create_client", "|", "materials", "|", "export_qb", "link_qb"},
         {"details", "materials", "|", "export_qb"}},
        {"linked",
         &own,
         {true, true, true, false},
         {"details", "create_client", "|", "materials", "|", "linked", "edit"},
         {"details", "materials", "edit"}},
        {"price-list material",
         &material,
         {true, false, false, false},
         {"details", "|", "export_qb", "link_qb"},
         {"details"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(values(supplierCardMenuEntries(*c.supplier, c.flags)), c.card) << c.name;
        EXPECT_EQ(values(supplierActionsMenuEntries(*c.supplier, c.flags)), c.actions) << c.name;
    }
    EXPECT_TRUE(supplierCardMenuEntries(own, {}).at(3).label.endsWith(" (4)"));
}

TEST_F(SupplierScreens, TheNameLookupWaitsForAPauseAndPrefersTheSameNameInAnyCase) {
    test::FakeClock clock;
    backend->on(
        "GET", "/api/v1/quickbooks/browse/vendors",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "7"}, {"name", "Stone Depot"}},
                                                     QJsonObject{{"id", "8"}, {"name", "STONE CO"}}}}}}}));
    int changes = 0;
    SupplierNameLookup lookup(*container, [&] { ++changes; });
    lookup.nameChanged("S", true);
    EXPECT_FALSE(lookup.isSearching());
    for (const QString& typed :
         {QStringLiteral("St"), QStringLiteral("Stone"), QStringLiteral(" Stone co ")}) {
        lookup.nameChanged(typed, true);
        clock.advanceMs(300);
        lookup.debouncer()->checkDue();
    }
    EXPECT_TRUE(lookup.isSearching());
    QTest::qWait(20);
    EXPECT_TRUE(backend->requestsTo("GET", "/api/v1/quickbooks/browse/vendors").isEmpty());
    clock.advanceMs(200);
    lookup.debouncer()->checkDue();
    ASSERT_TRUE(test::waitUntil([&] { return lookup.isDone(); }));
    const auto requests = backend->requestsTo("GET", "/api/v1/quickbooks/browse/vendors");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().queryValue("search"), "Stone co");
    EXPECT_EQ(requests.first().queryValue("limit"), "5");
    ASSERT_TRUE(lookup.match());
    EXPECT_EQ(jsonMapText(*lookup.match(), "id"), "8");
    EXPECT_FALSE(lookup.foundNothing());

    const QList<Json> vendors{Json::parse(R"({"id":"1","name":"Other"})"), Json::parse(R"({"id":"2"})")};
    EXPECT_EQ(SupplierNameLookup::matchFor(vendors, "Stone")->at("id"), "1");
    EXPECT_FALSE(SupplierNameLookup::matchFor({}, "Stone"));
}

TEST_F(SupplierScreens, AFormSavesTheCreationThenLinksTheChosenVendorAndAnswersTheSupplier) {
    backend->on("GET", "/api/v1/quickbooks/status",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"id", "q1"}, {"company_id", "co1"}, {"realm_id", "r"}}}}));
    backend->on("POST", "/api/v1/suppliers",
                Answer::json(QJsonObject{{"data", supplierRow("s9", "Stone Co")}}));
    backend->on(
        "POST", "/api/v1/quickbooks/mappings/vendors",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"id", "m1"}, {"supplier_id", "s9"}, {"quickbooks_vendor_id", "77"}}}}));
    SupplierFormInputs inputs;
    inputs.initialName = QStringLiteral("Stone");
    SupplierFormScreen screen(*container, nav, inputs);
    show(screen);
    screen.fillFromVendor(
        Json::parse(R"({"id": 77, "name": "Stone Co", "mobile": "+1 555 0100", "email": ""})"));
    EXPECT_EQ(screen.fieldText("phone"), "+1 555 0100");
    EXPECT_EQ(screen.fieldText("whatsapp"), "+1 555 0100");
    shootSupplierScreen(screen, "supplier_form_vendor_chosen");
    screen.field("website")->setText("HTTP://stone.example");
    screen.toggleCategory("subcontractor");
    test::runTask(supplierTaskDone(screen.save()));
    ASSERT_TRUE(test::waitUntil([&] { return !answers.empty(); }));
    const QJsonObject body =
        QJsonDocument::fromJson(backend->requestsTo("POST", "/api/v1/suppliers").first().body).object();
    EXPECT_EQ(body.value("name"), "Stone Co");
    EXPECT_EQ(body.value("website"), "HTTP://stone.example");
    EXPECT_EQ(body.value("categories"), QJsonArray{"subcontractor"});
    EXPECT_TRUE(body.value("email").isNull());
    const QJsonObject link =
        QJsonDocument::fromJson(
            backend->requestsTo("POST", "/api/v1/quickbooks/mappings/vendors").first().body)
            .object();
    EXPECT_EQ(link.value("quickbooks_vendor_id"), "77");
    EXPECT_EQ(std::any_cast<Supplier>(answers.front()).id, "s9");
}

TEST_F(SupplierScreens, TheNumberAndStreetInputsWriteWhatAnEditSaves) {
    backend->on("GET", "/api/v1/suppliers/:id/contacts",
                Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", QJsonArray{}}}}}));
    backend->on("PUT", "/api/v1/suppliers/:id",
                Answer::json(QJsonObject{{"data", supplierRow("s1", "Alder Stone")}}));
    Supplier supplier;
    supplier.id = "s1";
    supplier.name = "Alder Stone";
    supplier.phone = "+1 555 0100";
    supplier.whatsapp = "+55 11 91234-5678";
    supplier.address = "1 Old Rd";
    supplier.city = "Portland";
    supplier.state = "OR";
    SupplierFormInputs inputs;
    inputs.supplier = supplier;
    SupplierFormScreen screen(*container, nav, inputs);
    show(screen);
    EXPECT_EQ(screen.phoneInput("whatsapp")->countryCode(), "BR");
    EXPECT_TRUE(screen.findChild<QWidget*>("supplierDocumentsSlot"));

    QLineEdit* phone = screen.phoneInput("phone")->lineEdit();
    phone->selectAll();
    QTest::keyClicks(phone, "5550199");
    EXPECT_EQ(screen.fieldText("phone"), "+15550199");
    QLineEdit* whatsapp = screen.phoneInput("whatsapp")->lineEdit();
    whatsapp->selectAll();
    QTest::keyClick(whatsapp, Qt::Key_Backspace);
    EXPECT_TRUE(screen.fieldText("whatsapp").isEmpty());

    // A picked place replaces only the parts it came with.
    AddressDetails picked;
    picked.street = "9 New St";
    picked.city = "Salem";
    picked.state = "";
    picked.postalCode = "97301";
    screen.applyPickedAddress(picked);
    EXPECT_EQ(screen.addressInput()->text(), "9 New St");

    test::runTask(supplierTaskDone(screen.save()));
    ASSERT_TRUE(test::waitUntil([&] { return !answers.empty(); }));
    const QJsonObject body =
        QJsonDocument::fromJson(backend->requestsTo("PUT", "/api/v1/suppliers/s1").first().body).object();
    EXPECT_EQ(body.value("phone"), "+15550199");
    EXPECT_TRUE(body.value("whatsapp").isNull());
    EXPECT_EQ(body.value("address"), "9 New St");
    EXPECT_EQ(body.value("city"), "Salem");
    EXPECT_EQ(body.value("state"), "OR");
    EXPECT_EQ(body.value("postal_code"), "97301");
    EXPECT_TRUE(body.value("country").isNull());
}

TEST_F(SupplierScreens, ContactsDialAndMailOnlyWhatIsDialableOrAnAddress) {
    const struct {
        std::optional<QString> cell;
        std::optional<QString> phone;
        std::optional<QString> number;
        QString tel;
    } numbers[] = {
        {QString("  "), QString(" 555-0100 "), QString("555-0100"), "tel:5550100"},
        {QString("+1 555 0199"), QString("555-0100"), QString("+1 555 0199"), "tel:+15550199"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const auto& n : numbers) {
        Contact contact;
        contact.cell = n.cell;
        contact.phone = n.phone;
        EXPECT_EQ(supplierContactNumber(contact), n.number);
        EXPECT_EQ(n.number ? supplierContactTelUrl(*n.number).toString() : QString(), n.tel);
    }
    EXPECT_TRUE(supplierContactTelUrl("ext.").isEmpty());
    EXPECT_EQ(supplierContactMailUrl(" ana@stone.example ").toString(), "mailto:ana@stone.example");
    EXPECT_TRUE(supplierContactMailUrl("ana@stone.example?cc=x@y.z").isEmpty());
    EXPECT_TRUE(supplierContactMailUrl("not an address").isEmpty());

    SupplierContactDialog::Texts texts;
    texts.firstName = " Ana ";
    texts.lastName = "   ";
    texts.email = "ana@stone.example";
    const auto fields = SupplierContactDialog::fieldsFrom(texts);
    EXPECT_EQ(fields.firstName, "Ana");
    EXPECT_FALSE(fields.lastName);
    EXPECT_EQ(fields.email, QString("ana@stone.example"));

    backend->on("PUT", "/api/v1/suppliers/:id/contacts/:contact",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"id", "p1"}, {"company_id", "co1"}, {"first_name", "Ana"}}}}));
    Contact existing;
    existing.id = "p1";
    existing.firstName = "Ana";
    existing.lastName = "Silva";
    SupplierContactDialog dialog(*container, "s1", existing);
    dialog.texts().lastName.clear();
    test::runTask(supplierTaskDone(dialog.save()));
    ASSERT_TRUE(test::waitUntil(
        [&] { return !backend->requestsTo("PUT", "/api/v1/suppliers/s1/contacts/p1").isEmpty(); }));
    const QJsonObject body =
        QJsonDocument::fromJson(backend->requestsTo("PUT", "/api/v1/suppliers/s1/contacts/p1").first().body)
            .object();
    EXPECT_EQ(body.keys().size(), 8);
    EXPECT_TRUE(body.value("last_name").isNull());
    EXPECT_EQ(body.value("is_primary"), false);
}

TEST_F(SupplierScreens, SelectorsSearchThroughTheSharedSupplierLists) {
    const SupplierSelectorSource source = supplierSelectorSource(*container);
    QStringList shown;
    source.searchSuppliers("Alder", [&](const SupplierSelectorSource::SuppliersState& state) {
        if (const QList<Supplier>* list = state.valueOrNull())
            for (const Supplier& supplier : *list) shown << supplier.name;
    });
    ASSERT_TRUE(test::waitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(backend->requestsTo("GET", "/api/v1/suppliers").last().queryValue("filter[name]"), "Alder");
    shown.clear();
    source.invalidateSuppliers();
    ASSERT_TRUE(test::waitUntil([&] { return backend->requestsTo("GET", "/api/v1/suppliers").size() == 2; }));
}

TEST_F(SupplierScreens, TheVendorPageTakesTheIdOnlyAsAnEncodedValue) {
    EXPECT_EQ(quickBooksVendorPageUrl("58", false).toString(QUrl::FullyEncoded),
              "https://app.qbo.intuit.com/app/vendordetail?nameId=58");
    const QUrl odd = quickBooksVendorPageUrl("5&x=1/../#y", true);
    EXPECT_EQ(odd.host(), "app.sandbox.qbo.intuit.com");
    EXPECT_EQ(odd.path(), "/app/vendordetail");
    EXPECT_EQ(QUrlQuery(odd).queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_TRUE(odd.fragment().isEmpty());
    EXPECT_TRUE(quickBooksVendorPageUrl("  ", false).isEmpty());
}

}  // namespace
}  // namespace hm
