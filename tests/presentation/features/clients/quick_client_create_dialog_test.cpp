#include "data/state/crm/crm_state_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "data/datasources/datasource_test_support.h"
#include "data/models/scheduling/geocoding_records.h"
#include "data/state/crm/clients_state.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/features/clients/account_picker_sheet.h"
#include "presentation/features/clients/quick_client_create_dialog.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

Account account(const QString& id, const QString& name) {
    Account a;
    a.id = id;
    a.name = name;
    return a;
}

TEST(QuickClientCreate, AccountMatchingTypedName) {
    const QList<Account> both{account("a1", "Acme Corp"), account("a2", "Acme Supplies")};
    const QList<Account> one{account("a1", "Acme Corp"), account("b1", "Bolt Ltd")};
    const QList<Account> twins{account("a1", "Acme"), account("a2", " acme ")};
    EXPECT_EQ(accountMatchingTypedName(both, QStringLiteral("acme")), std::nullopt);
    EXPECT_EQ(accountMatchingTypedName(one, QStringLiteral("  ACME ")).value().id, "a1");
    EXPECT_EQ(accountMatchingTypedName(one, QStringLiteral("ac")), std::nullopt);
    EXPECT_EQ(accountMatchingTypedName(both, QStringLiteral("acme corp")).value().id, "a1");
    EXPECT_EQ(accountMatchingTypedName(twins, QStringLiteral("acme")), std::nullopt);

    EXPECT_TRUE(AccountPickerSheet::matches(account("a", "Acme Corp"), QStringLiteral("corp ac")));
    EXPECT_TRUE(AccountPickerSheet::matches(account("a", "Acme Corp"), QStringLiteral("   ")));
    EXPECT_FALSE(AccountPickerSheet::matches(account("a", "Acme Corp"), QStringLiteral("corp bolt")));
}

class QuickClientCreateTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on(
            "GET", "/api/v1/clients",
            Answer::json(QJsonObject{{"data", QJsonArray{test::record("c1", {{"name", "Acme Builders"}}),
                                                         test::record("c2", {{"name", "Bolt"}})}}}));
        backend->on(
            "GET", "/api/v1/accounts",
            Answer::json(QJsonObject{{"data", QJsonArray{test::record("acc1", {{"name", "Acme Corp"}})}}}));
        backend->on("POST", "/api/v1/clients",
                    Answer::json(QJsonObject{{"client", test::record("new1", {{"name", "Acme"}})}}));
    }
    void TearDown() override {
        dialog.reset();
        test::CrmStateTest::TearDown();
    }
    // Opens with a short pause before the name search, so the warning's comings and goings are quick.
    QuickClientCreateDialog& openQuick() {
        QuickClientCreateOptions options;
        options.duplicateDelayMs = kDelay;
        return open(std::move(options));
    }
    QuickClientCreateDialog& open(QuickClientCreateOptions options = {}) {
        dialog = std::make_unique<QuickClientCreateDialog>(*container, std::move(options),
                                                           [this](std::optional<Client> c) {
                                                               closed = true;
                                                               result = std::move(c);
                                                           });
        dialog->resize(600, 900);
        dialog->show();
        return *dialog;
    }

    bool warningShown() const { return dialog->duplicateWarning() && !dialog->duplicates().isEmpty(); }
    int clientLoads() const { return requestCount("GET", "/api/v1/clients"); }

    static constexpr int kDelay = 40;
    std::unique_ptr<QuickClientCreateDialog> dialog;
    bool closed = false;
    std::optional<Client> result;
};

TEST_F(QuickClientCreateTest, SaveBodyHoldsOnlyTheFieldsWithValues) {
    open();
    test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("  Acme  "));
    test::taskFailure(dialog->submit());
    ASSERT_TRUE(test::waitUntil([&] { return closed; }));
    EXPECT_EQ(backend->requestsTo("POST", "/api/v1/clients").last().jsonObject(),
              (QJsonObject{{"name", "Acme"}}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, "new1");
}

TEST_F(QuickClientCreateTest, SaveBodyWithAccountAndPickedAddress) {
    QuickClientCreateOptions options;
    options.accountId = QStringLiteral("acc9");
    options.accountName = QStringLiteral("Zeta Homes");
    options.initialName = QStringLiteral(" Acme ");
    open(std::move(options));
    EXPECT_EQ(dialog->nameField()->text(), "Acme");
    EXPECT_EQ(dialog->selectedAccountId(), "acc9");  // a given account wins over the typed name
    test::typeText(dialog->emailField()->lineEdit(), QStringLiteral("ana@acme.com"));
    AddressDetails picked;
    picked.street = QStringLiteral("12 Main St");
    picked.city = QStringLiteral("Springfield");
    picked.state = QStringLiteral("IL");
    picked.postalCode = QStringLiteral("62701");
    picked.latitude = 39.8;
    picked.longitude = -89.6;
    picked.formattedAddress = QStringLiteral("12 Main St, Springfield, IL 62701");
    dialog->onAddressSelected(picked);
    test::pressKey(dialog->zipField()->lineEdit(), Qt::Key_Return);
    test::pressKey(dialog->zipField()->lineEdit(), Qt::Key_Return);  // a second "done" creates nothing more
    ASSERT_TRUE(test::waitUntil([&] { return closed; }));
    EXPECT_EQ(backend->requestsTo("POST", "/api/v1/clients").size(), 1);
    const QJsonObject body = backend->requestsTo("POST", "/api/v1/clients").last().jsonObject();
    EXPECT_EQ(body.value("name"), "Acme");
    EXPECT_EQ(body.value("account_id"), "acc9");
    EXPECT_FALSE(body.contains("account_name"));
    EXPECT_EQ(body.value("email"), "ana@acme.com");
    EXPECT_EQ(body.value("address"), "12 Main St");
    EXPECT_EQ(body.value("city"), "Springfield");
    EXPECT_EQ(body.value("state"), "IL");
    EXPECT_EQ(body.value("zip_code"), "62701");
    EXPECT_EQ(body.value("latitude").toDouble(), 39.8);
    EXPECT_EQ(body.value("formatted_address"), "12 Main St, Springfield, IL 62701");
}

TEST_F(QuickClientCreateTest, InvalidInputBlocksTheSave) {
    open();
    test::taskFailure(dialog->submit());
    test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("Acme"));
    test::typeText(dialog->emailField()->lineEdit(), QStringLiteral("not-an-address"));
    test::taskFailure(dialog->submit());
    QTest::qWait(50);
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/clients").isEmpty());
    EXPECT_FALSE(closed);
}

TEST_F(QuickClientCreateTest, OpeningWithANamePreselectsTheOneMatchingAccount) {
    QuickClientCreateOptions options;
    options.initialName = QStringLiteral("  acme corp ");
    open(std::move(options));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->selectedAccountId().has_value(); }));
    EXPECT_EQ(dialog->selectedAccountId(), "acc1");
    EXPECT_EQ(dialog->selectedAccountName(), "Acme Corp");
}

TEST_F(QuickClientCreateTest, DuplicateWarningAfterAPauseAndSelectHandsBackTheExistingClient) {
    settled(clientsProvider);
    open();
    test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("acme"));
    QTest::qWait(300);
    EXPECT_EQ(dialog->duplicateWarning(), nullptr);
    ASSERT_TRUE(test::waitUntil(
        [&] { return dialog->duplicateWarning() != nullptr && dialog->duplicateWarning()->isVisible(); },
        4000));
    EXPECT_EQ(dialog->duplicates().size(), 1);
    ASSERT_TRUE(test::clickText(dialog.get(), "Select"));
    EXPECT_TRUE(closed);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, "c1");
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/clients").isEmpty());
}

TEST_F(QuickClientCreateTest, TheWarningHidesOnEveryEditAndComesBackAfterThePauseWhileNamesStillMatch) {
    settled(clientsProvider);
    openQuick();
    QLineEdit* name = dialog->nameField()->lineEdit();
    test::typeText(name, QStringLiteral("acme"));
    ASSERT_TRUE(test::waitUntil([&] { return warningShown(); }));

    // One more letter: the warning goes at once and returns only after the pause.
    test::typeText(name, QStringLiteral(" b"), false);
    EXPECT_FALSE(warningShown());
    EXPECT_FALSE(dialog->isChecking());
    ASSERT_TRUE(test::waitUntil([&] { return warningShown(); }));
    EXPECT_EQ(dialog->duplicates().first().id, "c1");  // "acme b" is inside "acme builders"

    // A name that no longer matches: hidden, and it stays hidden after the search.
    test::typeText(name, QStringLiteral("zz"), false);
    EXPECT_FALSE(warningShown());
    QTest::qWait(kDelay * 4);
    EXPECT_FALSE(warningShown());
    EXPECT_FALSE(dialog->isChecking());

    // Back to a matching name, then emptied before the pause ends: no search, nothing shown.
    test::typeText(name, QStringLiteral("bolt"), true);
    test::typeText(name, QString(), true);
    QTest::qWait(kDelay * 4);
    EXPECT_FALSE(warningShown());
    EXPECT_FALSE(dialog->isChecking());
}

TEST_F(QuickClientCreateTest, ASearchOverTakenByAnEditOrByClosingChangesNothing) {
    // The shared client list failed to load, so each search asks the backend, which now answers slowly.
    backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"message", "Down"}}, 500));
    ASSERT_TRUE(settled(clientsProvider).hasError());
    backend->on("GET", "/api/v1/clients",
                Answer::json(QJsonObject{{"data", QJsonArray{test::record("c1", {{"name", "Acme Builders"}}),
                                                             test::record("c3", {{"name", "Acme West"}})}}})
                    .withDelay(300));
    const int before = clientLoads();
    openQuick();
    QLineEdit* name = dialog->nameField()->lineEdit();
    test::typeText(name, QStringLiteral("acme"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->isChecking(); }));
    // The user goes on typing while that search runs: its answer is dropped, the new search's is kept.
    test::typeText(name, QStringLiteral(" w"), false);
    EXPECT_FALSE(dialog->isChecking());
    ASSERT_TRUE(test::waitUntil([&] { return clientLoads() == before + 2; }));
    ASSERT_TRUE(test::waitUntil([&] { return warningShown(); }, 3000));
    ASSERT_EQ(dialog->duplicates().size(), 1);
    EXPECT_EQ(dialog->duplicates().first().id, "c3");

    // A search running when the sheet goes away publishes nothing.
    test::typeText(name, QStringLiteral("e"), false);
    ASSERT_TRUE(test::waitUntil([&] { return dialog->isChecking(); }));
    dialog->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return clientLoads() == before + 3; }));
    QTest::qWait(450);
    EXPECT_FALSE(warningShown());
    EXPECT_EQ(dialog->duplicateWarning(), nullptr);
    EXPECT_FALSE(closed);  // dismissed by the sheet: the caller gets nothing
}

TEST_F(QuickClientCreateTest, ClosingCancelsThePendingSearch) {
    for (const bool byCancel : {true, false}) {
        SCOPED_TRACE(byCancel ? "Cancel" : "sheet dismissed");
        closed = false;
        openQuick();
        test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("acme"));
        if (byCancel)
            ASSERT_TRUE(test::click(dialog->cancelButton()));
        else
            dialog->dismiss();
        QTest::qWait(kDelay * 4);
        EXPECT_EQ(clientLoads(), 0);
        EXPECT_FALSE(dialog->isChecking());
        EXPECT_EQ(closed, byCancel);
        EXPECT_FALSE(result);
    }
}

TEST_F(QuickClientCreateTest, SubmittingDisablesBothButtonsAndACreationAfterDismissalReachesNoOne) {
    backend->on(
        "POST", "/api/v1/clients",
        Answer::json(QJsonObject{{"client", test::record("new1", {{"name", "Acme"}})}}).withDelay(300));
    openQuick();
    test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("Acme"));
    dialog->submit();  // left running, as the button leaves it
    EXPECT_TRUE(dialog->isSubmitting());
    EXPECT_FALSE(dialog->createButton()->isEnabled());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    EXPECT_TRUE(dialog->createButton()->text().isEmpty());  // the spinner stands in for the label
    dialog->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("POST", "/api/v1/clients") == 1; }));
    QTest::qWait(500);
    EXPECT_EQ(requestCount("POST", "/api/v1/clients"), 1);  // the client is created all the same
    EXPECT_FALSE(closed);
    EXPECT_FALSE(result);
}

TEST_F(QuickClientCreateTest, TheAccountFieldClearsOnlyAnAccountWithAnId) {
    QuickClientCreateOptions options;
    options.accountId = QStringLiteral("acc9");
    options.accountName = QStringLiteral("Zeta Homes");
    open(std::move(options));
    EXPECT_TRUE(dialog->accountBox()->clearButton()->isVisible());
    ASSERT_TRUE(test::click(dialog->accountBox()->clearButton()));
    EXPECT_FALSE(dialog->selectedAccountId());
    EXPECT_FALSE(dialog->selectedAccountName());
    EXPECT_EQ(dialog->accountBox()->placeholderText(), "Select Account");
    EXPECT_FALSE(dialog->accountBox()->clearButton()->isVisible());
}

}  // namespace
}  // namespace hm
