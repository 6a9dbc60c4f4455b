#include "presentation/features/project_detail/quickbooks_associate_project_button.h"

#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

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

TEST_F(QuickBooksAssociateProjectButtonTest, ThePickerListsTheClientsJobsAndOneTapPicks) {
    backend->on(
        "GET", "/api/v1/projects",
        Answer::json(QJsonObject{
            {"data", QJsonArray{test::record("p7", {{"code", "P-1007"}, {"custom_title", "Garage cabinets"}}),
                                test::record("p8", {{"custom_title", "Laundry built-ins"}})}}}));
    backend->on("POST", "/api/v1/quickbooks/associate-project", Answer::json(QJsonObject{{"message", "ok"}}));
    QWidget window;
    window.show();
    QuickBooksAssociateProjectButton button(*container, QStringLiteral("invoice"), QStringLiteral("inv-1"),
                                            QStringLiteral("c1"), {}, &window);
    QStringList listed;
    std::function<void()> pick = [&] {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("associateProjectPicker"));
        auto* list =
            dialog ? dialog->findChild<QListWidget*>(QStringLiteral("associateProjectList")) : nullptr;
        if (!list || list->count() == 0) {
            QTimer::singleShot(20, pick);
            return;
        }
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        emit list->itemClicked(list->item(0));
    };
    QTimer::singleShot(20, pick);
    run(button);
    EXPECT_EQ(listed, (QStringList{"P-1007 · Garage cabinets", "Laundry built-ins"}));
    const test::RecordedRequest jobs = lastTo("GET", "/api/v1/projects");
    EXPECT_TRUE(jobs.query.contains({QStringLiteral("client_id"), QStringLiteral("c1")}));
    EXPECT_TRUE(jobs.query.contains({QStringLiteral("per_page"), QStringLiteral("200")}));
    ASSERT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("POST", "/api/v1/quickbooks/associate-project").body)
                  .object()
                  .value("project_id")
                  .toString(),
              QStringLiteral("p7"));
    EXPECT_EQ(button.text(), QStringLiteral("Document associated with the job"));
}

TEST_F(QuickBooksAssociateProjectButtonTest, AFailedJobListReadsAsNoJobs) {
    backend->on("GET", "/api/v1/projects", Answer::error(500, QStringLiteral("Down")));
    QWidget window;
    window.show();
    QuickBooksAssociateProjectButton button(*container, QStringLiteral("invoice"), QStringLiteral("inv-1"),
                                            QStringLiteral("c1"), {}, &window);
    QString shown;
    std::function<void()> look = [&] {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("associateProjectPicker"));
        auto* status =
            dialog ? dialog->findChild<QLabel*>(QStringLiteral("associateProjectStatus")) : nullptr;
        if (!status || status->text() == QStringLiteral("…")) {
            QTimer::singleShot(20, look);
            return;
        }
        shown = status->text();
        dialog->reject();
    };
    QTimer::singleShot(20, look);
    run(button);
    EXPECT_EQ(shown, QStringLiteral("No jobs for this client"));
    EXPECT_EQ(requestCount("POST", "/api/v1/quickbooks/associate-project"), 0);
}

}  // namespace
}  // namespace hm
