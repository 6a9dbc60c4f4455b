#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "data/datasources/datasource_test_support.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/account_form/account_form_screen.h"
#include "presentation/features/account_grouping/account_grouping_screen.h"
#include "presentation/features/account_types/account_types_screen.h"
#include "presentation/features/accounts/account_detail_screen.h"
#include "presentation/features/accounts/accounts_list_screen.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject accountRecord(const QString& id, const QString& name, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, {{"name", name}});
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

class AccountScreens : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on(
            "GET", "/api/v1/accounts",
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{
                     accountRecord("a1", "Acme Builders",
                                   {{"type", "builder"},
                                    {"status", "active"},
                                    {"email", "ops@acme.com"},
                                    {"city", "Austin"},
                                    {"clients_count", 4},
                                    {"phone", "5125550100"}}),
                     accountRecord("a2", "Birch Dealers",
                                   {{"type", "dealer"}, {"status", "inactive"}, {"city", "Boston"}}),
                     accountRecord("a3", "Cedar Studio", {{"type", "interior"}, {"status", "active"}})}}}));
        backend->on(
            "GET", "/api/v1/account-types",
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{
                     QJsonObject{{"slug", "builder"}, {"name", "Builder"}, {"is_builtin", true}},
                     QJsonObject{{"slug", "dealer"}, {"name", "Dealer"}, {"is_builtin", true}},
                     QJsonObject{{"id", "5"}, {"slug", "interior"}, {"name", "Interior"}},
                     QJsonObject{
                         {"id", "6"}, {"slug", "old"}, {"name", "Old kind"}, {"is_active", false}}}}}));
        nav.push = [this](const QString& location) { pushed << location; };
        nav.pushForAnswer = [this](const QString& location, std::any, std::function<void(const std::any&)>) {
            pushed << location;
        };
        nav.close = [this](const std::any& answer) { answers.push_back(answer); };
    }
    // Saves a picture of the screen when HM_SCREENSHOT_DIR names a folder (for looking at the screens).
    static void shoot(QWidget& screen, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    static void show(QWidget& screen, int width, int height) {
        screen.resize(width, height);
        screen.show();
        QApplication::processEvents();
    }
    template <class F>
    static bool waitFor(F condition) {
        return QTest::qWaitFor(condition, 5000);
    }

    AccountNavigation nav;
    QStringList pushed;
    std::vector<std::any> answers;
};

TEST_F(AccountScreens, TheListShowsTheTableAndFiltersInMemory) {
    AccountsListScreen screen(*container, nav);
    show(screen, 1280, 800);
    ASSERT_TRUE(waitFor([&] { return screen.findChild<VirtualTable*>("accountsTable") != nullptr; }));
    QApplication::processEvents();
    EXPECT_EQ(screen.findChild<VirtualTable*>("accountsTable")->model()->totalRows(), 3);
    shoot(screen, "accounts_list");
    screen.toggleSearch();
    ASSERT_TRUE(waitFor([&] { return screen.findChild<QWidget*>("accountsSearchPanel") != nullptr; }));
    QTest::qWait(100);
    shoot(screen, "accounts_list_search");
    screen.listState().setSearchQuery("no such account");
    screen.render();
    QApplication::processEvents();
    EXPECT_NE(screen.findChild<QLabel*>("accountsNoneFound"), nullptr);
    screen.listState().setSearchQuery("austin");
    screen.render();
    EXPECT_EQ(accountIds(screen.shownAccounts()), QStringList{"a1"});
    screen.navigateToEdit(screen.shownAccounts().first());
    EXPECT_EQ(pushed, QStringList{"/accounts/edit/a1"});
}

TEST_F(AccountScreens, TheFormCreatesAndAnswersTheNewAccount) {
    backend->on("POST", "/api/v1/accounts",
                Answer::json(QJsonObject{{"data", accountRecord("a9", "Dune Homes")}}));
    AccountFormScreen screen(*container, nav, std::nullopt, std::nullopt);
    show(screen, 1280, 900);
    QTest::qWait(200);
    shoot(screen, "account_form");
    screen.submit();
    EXPECT_TRUE(answers.empty()) << "a form without a name does not save";
    screen.findChild<AppFormField*>("accountNameField")->setText("Dune Homes");
    screen.formState().name = "Dune Homes";
    EXPECT_FALSE(test::taskFailure(screen.submit()));
    ASSERT_EQ(answers.size(), 1u);
    const Account* created = std::any_cast<Account>(&answers.front());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->id, "a9");
    EXPECT_EQ(lastTo("POST", "/api/v1/accounts").jsonObject()["name"], "Dune Homes");
}

TEST_F(AccountScreens, TheGroupingAssistantCreatesAnAccountForOneSuggestion) {
    backend->on(
        "GET", "/api/v1/accounts/grouping-suggestions",
        Answer::json(QJsonObject{
            {"data",
             QJsonObject{
                 {"suggestions",
                  QJsonArray{
                      QJsonObject{{"domain", "lima.build"},
                                  {"suggested_name", "Lima Build"},
                                  {"suggested_type", "builder"},
                                  {"client_count", 2},
                                  {"clients", QJsonArray{QJsonObject{{"id", 1},
                                                                     {"name", "Ana Lima"},
                                                                     {"email", "ana@lima.build"}},
                                                         QJsonObject{{"id", 2}, {"name", "Bo Lima"}}}}},
                      QJsonObject{{"domain", "oak.co"},
                                  {"suggested_name", "Oak"},
                                  {"client_count", 1},
                                  {"existing_account", QJsonObject{{"id", 7}, {"name", "Oak Partners"}}},
                                  {"clients", QJsonArray{QJsonObject{{"id", 3}, {"name", "Cy Oak"}}}}}}},
                 {"meta", QJsonObject{{"groupable_clients", 3}, {"unassigned_clients", 9}}}}}}));
    backend->on("POST", "/api/v1/accounts/group-clients", Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    AccountGroupingScreen screen(*container);
    show(screen, 1100, 800);
    ASSERT_TRUE(waitFor([&] { return !screen.isLoading(); }));
    ASSERT_EQ(screen.rows().size(), 2);
    QApplication::processEvents();
    shoot(screen, "account_grouping");
    screen.rows()[0].setClient("2", false);
    const quint64 key = screen.rows()[0].key;
    EXPECT_EQ(test::runTask(screen.approve(key, false)).value, 1)
        << "without \"linked\" every sent id counts";
    const QJsonObject body = lastTo("POST", "/api/v1/accounts/group-clients").jsonObject();
    EXPECT_EQ(body,
              (QJsonObject{{"client_ids", QJsonArray{"1"}}, {"name", "Lima Build"}, {"type", "builder"}}));
    ASSERT_EQ(screen.rows().size(), 1);
    EXPECT_EQ(test::runTask(screen.approve(screen.rows()[0].key, true)).value, 1);
    EXPECT_EQ(lastTo("POST", "/api/v1/accounts/group-clients").jsonObject(),
              (QJsonObject{{"client_ids", QJsonArray{"3"}}, {"account_id", "7"}}));
}

TEST_F(AccountScreens, TheTypesScreenSplitsBuiltInAndCustomTypes) {
    AccountTypesScreen screen(*container);
    show(screen, 900, 800);
    ASSERT_TRUE(waitFor([&] { return !screen.findChildren<QWidget*>("accountTypeCustomRow").isEmpty(); }));
    QApplication::processEvents();
    EXPECT_EQ(screen.findChildren<QWidget*>("accountTypeCustomRow").size(), 2);
    shoot(screen, "account_types");
    AccountTypesScreen::setNameAsker(
        [](QWidget*, const QString&, const QString&) { return std::optional<QString>("Interior"); });
    const AccountTypeItem interior{QStringLiteral("5"), "interior", "Interior", false, true};
    test::taskFailure(screen.renameType(interior));
    EXPECT_EQ(requestCount("PUT", "/api/v1/account-types/:id"), 0) << "the same name sends nothing";
    AccountTypesScreen::setNameAsker({});
}

TEST_F(AccountScreens, TheDetailPageShowsTheAccount) {
    backend->on("GET", "/api/v1/accounts/:id",
                Answer::json(QJsonObject{{"data", accountRecord("a1", "Acme Builders",
                                                                {{"type", "builder"},
                                                                 {"status", "active"},
                                                                 {"email", "ops@acme.com"},
                                                                 {"phone", "5125550100"},
                                                                 {"website", "acme.example"},
                                                                 {"tax_id", "TX-99"},
                                                                 {"address", "1 Main St"},
                                                                 {"city", "Austin"},
                                                                 {"state", "TX"},
                                                                 {"zip_code", "78701"},
                                                                 {"clients_count", 2},
                                                                 {"discount_percentage", 12.5},
                                                                 {"payment_terms", "NET 30"},
                                                                 {"notes", "Gate code **12**"},
                                                                 {"created_at", "2024-03-05T10:00:00Z"}})}}));
    backend->on(
        "GET", "/api/v1/accounts/:id/contacts",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"contacts", QJsonArray{test::record("k1", {{"first_name", "Ana"},
                                                                             {"last_name", "Lima"},
                                                                             {"title", "Buyer"}})}}}}}));
    backend->on(
        "GET", "/api/v1/clients",
        Answer::json(QJsonObject{
            {"data", QJsonArray{test::record("c1", {{"name", "Bo Rae"}, {"email", "bo@rae.com"}})}}}));
    backend->on("GET", "/api/v1/projects", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    AccountDetailScreen screen(*container, nav, "a1");
    show(screen, 1280, 1000);
    ASSERT_TRUE(waitFor([&] { return screen.account().has_value(); }));
    QTest::qWait(300);
    shoot(screen, "account_detail");
    EXPECT_EQ(screen.findChild<QLabel*>("accountDetailName")->text(), "Acme Builders");
}

}  // namespace
}  // namespace hm
