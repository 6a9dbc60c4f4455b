#include "presentation/features/client_form/client_form_screen.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

#include "core/network/json_value.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/forms/app_form_field.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

QJsonObject clientRecord(const QString& id, const QString& name, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, extra);
    object["name"] = name;
    return object;
}

// The form over the fake backend, with navigation, dialogs and the picture check recorded instead of run.
class ClientFormScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/accounts", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }

    std::unique_ptr<ClientFormScreen> open(ClientFormInputs inputs = {}, int duplicateDelayMs = 20) {
        ClientFormServices services;
        services.push = [this](const QString& location) { pushed << location; };
        services.go = [this](const QString& location) { went << location; };
        services.canPop = [] { return true; };
        services.pop = [this] { ++pops; };
        services.headStatus = [this](QUrl url) -> QCoro::Task<int> {
            lookedUp << url.toString();
            co_return pictureStatus;
        };
        services.nextSteps = [this](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return nextStep; };
        services.confirmAvatarReplace = [this](QWidget*) -> QCoro::Task<bool> {
            ++replaceQuestions;
            co_return replaceAnswer;
        };
        services.pickQbCustomer = [this](QWidget*) -> QCoro::Task<std::optional<Json>> {
            co_return pickedCustomer;
        };
        services.addressLookup.suggestions = [](const QString&, auto, auto) {};
        services.addressLookup.placeDetails = [](const QString&, auto, auto) {};
        services.duplicateDelayMs = duplicateDelayMs;
        services.avatarLookupDelayMs = 20;
        auto screen = std::make_unique<ClientFormScreen>(*container, std::move(inputs), std::move(services));
        screen->resize(1200, 900);
        return screen;
    }

    Json lastBody(const QByteArray& method, const QString& path) {
        return Json::parse(lastTo(method, path).body.toStdString());
    }

    QStringList pushed;
    QStringList went;
    int pops = 0;
    QStringList lookedUp;
    int pictureStatus = 404;
    std::optional<QString> nextStep;
    int replaceQuestions = 0;
    bool replaceAnswer = false;
    std::optional<Json> pickedCustomer;
};

TEST_F(ClientFormScreenTest, CreatingSavesThenFollowsTheNextStepChosen) {
    backend->on("POST", "/api/v1/clients", Answer::json(QJsonObject{{"client", clientRecord("c9", "Bob")}}));
    nextStep = QStringLiteral("detail");
    auto screen = open();
    screen->nameField()->setText(QStringLiteral("  Bob "));
    screen->emailField()->setText(QStringLiteral("bob"));
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/clients"), 0);  // the e-mail has no "@"
    screen->emailField()->setText(QStringLiteral("bob@x.io"));
    test::taskFailure(screen->submit());
    const Json body = lastBody("POST", "/api/v1/clients");
    EXPECT_EQ(body["name"], "Bob");
    EXPECT_EQ(body["email"], "bob@x.io");
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(went, QStringList{"/clients/detail/c9"});
}

TEST_F(ClientFormScreenTest, EditingSendsClearedFieldsAsNullAndKeepsTheBusinessType) {
    backend->on("PUT", "/api/v1/clients/c1",
                Answer::json(QJsonObject{{"client", clientRecord("c1", "Ann")}}));
    Client client;
    client.id = QStringLiteral("c1");
    client.name = QStringLiteral("Ann");
    client.type = ClientType::dealer;
    client.dealerType = DealerType::other;
    client.dealerTypeCustom = QStringLiteral("Stone yard");
    client.city = QStringLiteral("Porto");
    client.email = QStringLiteral("ann@x.io");
    ClientFormInputs inputs;
    inputs.client = client;
    auto screen = open(inputs);
    EXPECT_EQ(screen->nameLabel(), u"Stone yard");
    screen->cityField()->setText(QString());
    test::taskFailure(screen->submit());
    const Json body = lastBody("PUT", "/api/v1/clients/c1");
    EXPECT_TRUE(body.contains("city") && body["city"].is_null()) << body.dump();
    EXPECT_EQ(body["email"], "ann@x.io");
    EXPECT_EQ(body["dealer_type"], "other");
    EXPECT_EQ(body["dealer_type_custom"], "Stone yard");
    EXPECT_EQ(pops, 1);
}

TEST_F(ClientFormScreenTest, AFailedSaveKeepsTheFormFilledAndEnabled) {
    backend->on("POST", "/api/v1/clients", Answer::json(QJsonObject{{"message", "Name taken"}}, 422));
    auto screen = open();
    screen->nameField()->setText(QStringLiteral("Bob"));
    test::taskFailure(screen->submit());
    EXPECT_FALSE(screen->isSaving());
    EXPECT_EQ(screen->nameField()->text(), u"Bob");
    EXPECT_EQ(pops, 0);
}

TEST_F(ClientFormScreenTest, TypingANameWarnsOfSimilarClientsAndOnlyTheLatestSearchCounts) {
    backend->on("GET", "/api/v1/clients",
                Answer::json(QJsonObject{
                    {"data", QJsonArray{clientRecord("1", "SMITH Ltd."), clientRecord("2", "Smith"),
                                        clientRecord("3", "Jo Smith Co"), clientRecord("4", "Jones")}}}));
    settled(clientsProvider);
    auto screen = open();
    screen->onNameChanged(QStringLiteral("smith"));
    screen->nameField()->setText(QStringLiteral("smith"));
    ASSERT_TRUE(test::waitUntil([&] { return screen->duplicateCandidates().size() == 3; }));
    EXPECT_EQ(screen->duplicateCandidates().first().name, u"Smith");
    // Any edit hides the warning at once; a blank name starts no search.
    screen->nameField()->setText(QStringLiteral(" "));
    screen->onNameChanged(QStringLiteral(" "));
    EXPECT_TRUE(screen->duplicateCandidates().isEmpty());
    QTest::qWait(60);
    EXPECT_TRUE(screen->duplicateCandidates().isEmpty());
    EXPECT_FALSE(screen->checkingDuplicates());
}

TEST_F(ClientFormScreenTest, TheWarningReturnsAfterEachEditButNoSearchRunsOnceTheFormHasClosed) {
    backend->on("GET", "/api/v1/clients",
                Answer::json(QJsonObject{
                    {"data", QJsonArray{clientRecord("1", "Smith"), clientRecord("2", "Smithers")}}}));
    backend->on("POST", "/api/v1/clients",
                Answer::json(QJsonObject{{"client", clientRecord("c9", "Smithers")}}));
    nextStep = QStringLiteral("list");
    const auto rename = [](ClientFormScreen& screen, const QString& name) {
        screen.nameField()->setText(name);
        screen.onNameChanged(name);
    };
    auto screen = open();
    rename(*screen, QStringLiteral("smith"));
    ASSERT_TRUE(test::waitUntil([&] { return screen->duplicateCandidates().size() == 2; }));
    rename(*screen, QStringLiteral("smithe"));
    EXPECT_TRUE(screen->duplicateCandidates().isEmpty());
    EXPECT_FALSE(screen->checkingDuplicates());
    // "smithe" starts "Smithers" and holds "Smith": both come back, the closer match first.
    ASSERT_TRUE(test::waitUntil([&] { return screen->duplicateCandidates().size() == 2; }));
    EXPECT_EQ(screen->duplicateCandidates().first().name, u"Smithers");

    // Saved before the pause ended: the form closes and its search never starts.
    auto quick = open({}, 1000);
    rename(*quick, QStringLiteral("smith"));
    test::taskFailure(quick->submit());
    EXPECT_EQ(pops, 1);
    QTest::qWait(1200);
    EXPECT_FALSE(quick->checkingDuplicates());
    EXPECT_TRUE(quick->duplicateCandidates().isEmpty());
}

TEST_F(ClientFormScreenTest, AFoundPictureNeverReplacesTheClientsOwnWithoutAsking) {
    Client client;
    client.id = QStringLiteral("c1");
    client.name = QStringLiteral("Ann");
    client.avatarUrl = QStringLiteral("https://files.example/ann.png");
    ClientFormInputs inputs;
    inputs.client = client;
    auto screen = open(inputs);
    pictureStatus = 200;
    screen->emailField()->lineEdit()->setText(QStringLiteral("ann@x.io"));
    ASSERT_TRUE(test::waitUntil([&] { return replaceQuestions == 1; }));
    EXPECT_EQ(screen->avatarUrl(), QStringLiteral("https://files.example/ann.png"));
    // Moving the caret is no change of the address.
    screen->emailField()->lineEdit()->setCursorPosition(1);
    QTest::qWait(60);
    EXPECT_EQ(lookedUp.size(), 1);
    replaceAnswer = true;
    screen->emailField()->lineEdit()->setText(QStringLiteral("ann@y.io"));
    ASSERT_TRUE(test::waitUntil([&] { return screen->avatarUrl() != client.avatarUrl; }));
    EXPECT_TRUE(screen->avatarUrl()->contains(QStringLiteral("gravatar")));
    // A picture chosen by hand stops every later lookup.
    screen->setAvatarChosen(std::nullopt);
    screen->emailField()->lineEdit()->setText(QStringLiteral("ann@z.io"));
    QTest::qWait(60);
    EXPECT_EQ(lookedUp.size(), 2);
    EXPECT_EQ(screen->avatarUrl(), std::nullopt);
}

TEST_F(ClientFormScreenTest, ImportRefusesLinkedCustomersAndCustomersWithoutAnIdThenLinksOnSave) {
    backend->on("POST", "/api/v1/clients", Answer::json(QJsonObject{{"client", clientRecord("c9", "Acme")}}));
    backend->on("POST", "/api/v1/quickbooks/mappings/customers",
                Answer::json(QJsonObject{{"success", true}}));
    auto screen = open();
    screen->nameField()->setText(QStringLiteral("Typed"));
    pickedCustomer = Json::parse(R"({"name": "Acme", "linkedClientId": 4, "clientName": "Old"})");
    test::taskFailure(screen->showQbCustomerSearch());
    pickedCustomer = Json::parse(R"({"name": "Acme", "email": "a@acme.io"})");
    test::taskFailure(screen->showQbCustomerSearch());
    EXPECT_EQ(screen->nameField()->text(), u"Typed");
    EXPECT_EQ(screen->linkedQbCustomerId(), std::nullopt);

    pickedCustomer = Json::parse(R"({"id": 58, "name": "Acme", "email": "a@acme.io"})");
    test::taskFailure(screen->showQbCustomerSearch());
    EXPECT_EQ(screen->nameField()->text(), u"Acme");
    EXPECT_EQ(screen->linkedQbCustomerId(), QStringLiteral("58"));
    nextStep = QStringLiteral("list");
    test::taskFailure(screen->submit());
    const Json mapping = lastBody("POST", "/api/v1/quickbooks/mappings/customers");
    EXPECT_EQ(mapping["client_id"], "c9");
    EXPECT_EQ(mapping["quickbooks_customer_id"], "58");
    EXPECT_TRUE(went.isEmpty());  // "All clients" only closes the form
    EXPECT_EQ(pops, 1);
}

TEST_F(ClientFormScreenTest, ChoosingAnAccountTakesItsDefaultPriceListWhenItIsAWholeNumber) {
    auto screen = open();
    Account withList;
    withList.id = QStringLiteral("a1");
    withList.name = QStringLiteral("Acme");
    withList.defaultPriceListId = QStringLiteral("7");
    screen->selectAccount(withList);
    EXPECT_EQ(screen->currentValues().priceListId, 7);
    EXPECT_EQ(screen->currentValues().accountName, u"Acme");
    Account plain = withList;
    plain.defaultPriceListId.reset();
    screen->selectAccount(plain);
    EXPECT_EQ(screen->currentValues().priceListId, 7);  // no default list: the choice stays
    Account odd = withList;
    odd.defaultPriceListId = QStringLiteral("pl-7");
    screen->selectAccount(odd);
    EXPECT_EQ(screen->currentValues().priceListId, std::nullopt);
    screen->clearAccount();
    EXPECT_EQ(screen->currentValues().accountId, std::nullopt);
    EXPECT_EQ(screen->currentValues().accountName, u"");
}

}  // namespace
}  // namespace hm
