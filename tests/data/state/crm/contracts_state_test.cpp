#include "crm_state_fixture.h"

#include <QJsonDocument>

#include "data/state/crm/contracts_state.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject contract(const QString& id, const QString& projectId = "j1") {
    return QJsonObject{{"id", id},
                       {"project_id", projectId},
                       {"client_id", "c1"}, {"company_id", "co1"},
                       {"title", "Deck"},
                       {"body_html", "<p>x</p>"}};
}

QJsonObject bodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

using ContractsStateTest = test::CrmStateTest;

TEST_F(ContractsStateTest, SendAndResendCarryTheEmailOnlyWhenOneIsGiven) {
    backend->on("POST", "/api/v1/contracts/:id/send", Answer::empty());
    backend->on("POST", "/api/v1/contracts/:id/resend", Answer::empty());
    auto notifier = container->notifier(contractProvider);
    const auto before = container->read(contractProvider);
    const struct {
        bool resend;
        std::optional<QString> email;
        QJsonObject body;
    } cases[] = {
        {false, QString(), QJsonObject{}},
        {false, std::nullopt, QJsonObject{}},
        {false, QString("ann@example.com"), QJsonObject{{"email", "ann@example.com"}}},
        {true, QString(" b@x.io"), QJsonObject{{"email", " b@x.io"}}},
    };
    for (const auto& c : cases) {
        auto call =
            c.resend ? notifier->resendContract("k1", c.email) : notifier->sendContract("k1", c.email);
        EXPECT_TRUE(test::runTask(std::move(call)).value->success());
        const QString path = c.resend ? "/api/v1/contracts/k1/resend" : "/api/v1/contracts/k1/send";
        EXPECT_EQ(bodyOf(lastTo("POST", path)), c.body) << c.email.value_or("<none>").toStdString();
    }
    EXPECT_EQ(container->read(contractProvider).hasValue(), before.hasValue());
    EXPECT_FALSE(container->read(contractProvider).hasError());
}

TEST_F(ContractsStateTest, CreateReloadsOnlyTheJobsListAndReportsABadAnswerAsAFailure) {
    backend->on("GET", "/api/v1/projects/:id/contracts",
                Answer::json(QJsonObject{{"data", QJsonArray{contract("k0")}}}));
    backend->on("GET", "/api/v1/contracts", Answer::json(QJsonObject{{"data", QJsonArray{contract("k0")}}}));
    settled(projectContractListProvider("j1"));
    settled(clientContractListProvider("c1"));
    EXPECT_EQ(lastTo("GET", "/api/v1/contracts").queryValue("client_id"), "c1");
    auto notifier = container->notifier(contractProvider);

    backend->on("POST", "/api/v1/contracts", Answer::json(QJsonObject{{"success", true}}));
    auto failed = test::runTask(notifier->createContract("t1", "j1")).value;
    EXPECT_FALSE(failed->data);
    EXPECT_TRUE(failed->error);
    EXPECT_EQ(bodyOf(lastTo("POST", "/api/v1/contracts")),
              (QJsonObject{{"contract_template_id", "t1"}, {"project_id", "j1"}}));
    QTest::qWait(20);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/j1/contracts"), 1);

    backend->on("POST", "/api/v1/contracts", Answer::json(QJsonObject{{"data", contract("k9")}}));
    auto created = test::runTask(notifier->createContract("t1", "j1")).value;
    ASSERT_TRUE(created->data);
    EXPECT_EQ(created->data->id, "k9");
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/projects/j1/contracts") == 2; }));
    QTest::qWait(20);
    EXPECT_EQ(requestCount("GET", "/api/v1/contracts"), 1);
}

TEST_F(ContractsStateTest, DeleteOfAGoneContractReturnsTheBackendsErrorWithoutThrowing) {
    backend->on("DELETE", "/api/v1/contracts/:id", Answer::error(404, "Contract not found"));
    const auto result = test::runTask(container->notifier(contractProvider)->deleteContract("k1"));
    ASSERT_TRUE(result.value);
    EXPECT_FALSE(result.value->success());
    EXPECT_TRUE(result.value->error());
}

TEST_F(ContractsStateTest, TemplatesAndOneContractComeFromData) {
    backend->on("GET", "/api/v1/kanban-stages/contract-templates",
                Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("GET", "/api/v1/contracts/:id", Answer::json(QJsonObject{{"data", contract("k1")}}));
    EXPECT_TRUE(settled(contractTemplateOptionsProvider).value().isEmpty());
    const auto one = settled(contractByIdProvider("k1"));
    EXPECT_EQ(one.value().status, "draft");
    EXPECT_EQ(one.value().title, "Deck");
}

}  // namespace
}  // namespace hm
