#include "presentation/features/project_detail/quickbooks_associate_project_button.h"

#include <QJsonDocument>

#include "data/state/crm/crm_state_fixture.h"

namespace hm {
namespace {

using test::Answer;

class QuickBooksAssociateProjectButtonTest : public test::CrmStateTest {
protected:
    std::unique_ptr<QuickBooksAssociateProjectButton> button() {
        auto made = std::make_unique<QuickBooksAssociateProjectButton>(
            *container, QStringLiteral("payment"), QStringLiteral("pay-3"), QStringLiteral("c1"),
            [this](QWidget*, QString clientId) -> QCoro::Task<std::optional<QString>> {
                askedFor << clientId;
                // A copy on purpose: GCC 12 moves a member named alone in `co_return` out of the fixture, so
                // a second pick would answer an empty job.
                const std::optional<QString> answer = picked;
                co_return answer;
            });
        made->onAssociated([this] { ++associatedCalls; });
        return made;
    }
    void run(QuickBooksAssociateProjectButton& target) {
        QCoro::waitFor([](QuickBooksAssociateProjectButton& inner) -> QCoro::Task<> {
            try {
                co_await inner.run();
            } catch (...) {
            }
        }(target));
    }

    std::optional<QString> picked;
    QStringList askedFor;
    int associatedCalls = 0;
};

TEST_F(QuickBooksAssociateProjectButtonTest, LeavingThePickerSendsNothing) {
    auto widget = button();
    run(*widget);
    EXPECT_EQ(askedFor, QStringList{QStringLiteral("c1")}) << "the picker lists the document's client's jobs";
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 0);
    EXPECT_TRUE(widget->isEnabled());
}

TEST_F(QuickBooksAssociateProjectButtonTest, AFailureLeavesTheButtonReady) {
    picked = QStringLiteral("p7");
    backend->on("POST", "/api/v1/quickbooks/associate-project",
                Answer::json(QJsonObject{{"message", "The job belongs to another client"}}, 422));
    auto widget = button();
    run(*widget);
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 1);
    EXPECT_FALSE(widget->associated());
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(associatedCalls, 0);
}

TEST_F(QuickBooksAssociateProjectButtonTest, ARetryAfterAFailureSendsAgain) {
    picked = QStringLiteral("p7");
    backend->on("POST", "/api/v1/quickbooks/associate-project",
                Answer::json(QJsonObject{{"message", "The job belongs to another client"}}, 422));
    auto widget = button();
    run(*widget);
    ASSERT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 1);
    backend->on("POST", "/api/v1/quickbooks/associate-project", Answer::json(QJsonObject{{"message", "ok"}}));
    run(*widget);
    EXPECT_EQ(askedFor.size(), 2);
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 2);
    EXPECT_TRUE(widget->associated());
    EXPECT_EQ(associatedCalls, 1);
}

TEST_F(QuickBooksAssociateProjectButtonTest, ASuccessSendsTheDocumentAndMarksTheButtonDone) {
    picked = QStringLiteral("p7");
    backend->on("POST", "/api/v1/quickbooks/associate-project", Answer::json(QJsonObject{{"message", "ok"}}));
    auto widget = button();
    run(*widget);
    ASSERT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(lastTo("POST", "/api/v1/quickbooks/associate-project").body).object();
    EXPECT_EQ(body, (QJsonObject{{"entity_type", "payment"}, {"entity_id", "pay-3"}, {"project_id", "p7"}}));
    EXPECT_TRUE(widget->associated());
    EXPECT_FALSE(widget->isEnabled()) << "a linked document cannot be linked twice";
    EXPECT_EQ(associatedCalls, 1);
    run(*widget);
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 1);
}

}  // namespace
}  // namespace hm
