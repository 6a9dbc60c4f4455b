#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "data/state/crm/account_contacts_state.h"
#include "presentation/features/accounts/account_detail_screen.h"
#include "presentation/features/accounts/account_files_section.h"
#include "presentation/features/accounts/account_linked_clients.h"
#include "presentation/features/client_sections/client_activities_section.h"
#include "presentation/features/project_files/stored_files_view.h"
#include "support/fake_backend_multipart.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject fileRecord(const QString& id, const QString& name) {
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"original_name", name},
                       {"url", QStringLiteral("https://files.example/") + name},
                       {"size", 2048}};
}

Answer filesAnswer(const QJsonArray& folders, const QJsonArray& files) {
    return Answer::json(QJsonObject{{"data", QJsonObject{{"folders", folders}, {"files", files}}}});
}

// The account page of a1 over the fake backend: two jobs, one scheduled activity, account files.
class AccountPageSectionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/accounts/:id",
                    Answer::json(QJsonObject{{"data", test::record("a1", {{"name", "Acme Builders"},
                                                                          {"status", "active"},
                                                                          {"clients_count", 1}})}}));
        backend->on("GET", "/api/v1/accounts/:id/contacts",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", QJsonArray{}}}}}));
        backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on(
            "GET", "/api/v1/activities",
            Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "act1"},
                                                                     {"company_id", "co1"},
                                                                     {"status", "scheduled"},
                                                                     {"type", "install"},
                                                                     {"scheduled_date", "2099-03-01"}}}}}));
        backend->on("GET", "/api/v1/accounts/a1/files",
                    filesAnswer(QJsonArray{QJsonObject{{"id", "f1"},
                                                       {"name", "Contracts"},
                                                       {"files_count", 1},
                                                       {"files", QJsonArray{fileRecord("d1", "terms.pdf")}}}},
                                QJsonArray{fileRecord("d2", "logo.png")}));
        backend->on("GET", "/api/v1/projects/p1/files",
                    filesAnswer(QJsonArray{}, QJsonArray{fileRecord("d3", "plan.pdf")}));
        nav.push = [this](const QString& location) { pushed << location; };
        nav.pushForAnswer = [this](const QString& location, std::any, std::function<void(const std::any&)>) {
            pushed << location;
        };
    }

    void answerJobs(const QJsonArray& jobs) {
        backend->on("GET", "/api/v1/projects", Answer::json(QJsonObject{{"data", jobs}}));
    }
    static QJsonObject jobRecord(const QString& id, const QString& title, const QJsonObject& extra = {}) {
        QJsonObject object = test::record(id, {{"title", title}, {"stage", "design"}});
        for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
        return object;
    }
    // The section has no meta-object of its own: found by name, not by type.
    static AccountFilesSection* filesSection(QWidget& root) {
        return dynamic_cast<AccountFilesSection*>(
            root.findChild<QWidget*>(QStringLiteral("accountFilesSection")));
    }
    static bool shows(QWidget* root, const QString& text) {
        QWidget* found = test::findByText(root, text);
        return found && found->isVisibleTo(root);
    }

    AccountNavigation nav;
    QStringList pushed;
};

TEST_F(AccountPageSectionsTest, ThePageShowsActivitiesAccountFilesAndJobFilesOnDemand) {
    answerJobs({jobRecord("p1", "Kitchen",
                          {{"code", "P-0001"}, {"client", test::record("c1", {{"name", "Bo Rae"}})}}),
                jobRecord("p2", "Deck")});
    AccountDetailScreen screen(*container, nav, "a1");
    screen.resize(1280, 1400);
    screen.show();
    ASSERT_TRUE(test::waitUntil([&] { return shows(&screen, "logo.png"); }, 5000));
    EXPECT_TRUE(shows(&screen, "terms.pdf")) << "a folder's files are listed under it";
    EXPECT_TRUE(shows(&screen, "Bo Rae")) << "a job row names its client";
    auto* activities = screen.findChild<ClientActivitiesSection*>();
    ASSERT_NE(activities, nullptr);
    EXPECT_EQ(lastTo("GET", "/api/v1/activities").queryValue("account_id"), "a1");
    int accountJobLoads = 0;
    for (const test::RecordedRequest& request : backend->requestsTo("GET", "/api/v1/projects"))
        if (request.queryValue("account_id") == u"a1") ++accountJobLoads;
    EXPECT_EQ(accountJobLoads, 1) << "the jobs card and the job documents share one load";
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/p1/files"), 0) << "a job's files wait for its row";

    auto* files = filesSection(screen);
    ASSERT_NE(files, nullptr);
    files->setExpanded("p1", true);
    ASSERT_TRUE(test::waitUntil([&] { return shows(&screen, "plan.pdf"); }, 5000));
    test::grabToPng(&screen, QStringLiteral("/tmp/wip/acct3/account_detail_wide.png"));

    // A redraw of the page (the contacts reloaded) keeps the same sections, so the open row stays open.
    container->invalidate(accountContactsProvider("a1"));
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(filesSection(screen), files);
    EXPECT_EQ(screen.findChild<ClientActivitiesSection*>(), activities);
    EXPECT_TRUE(files->isExpanded("p1"));
    EXPECT_TRUE(shows(&screen, "plan.pdf"));

    files->setExpanded("p1", false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shows(&screen, "plan.pdf"));

    screen.resize(700, 1400);
    QTest::qWait(50);
    test::grabToPng(&screen, QStringLiteral("/tmp/wip/acct3/account_detail_narrow.png"));
}

TEST_F(AccountPageSectionsTest, ALinkedClientsSearchSurvivesARedrawOfThePage) {
    answerJobs({});
    backend->on(
        "GET", "/api/v1/accounts/:id",
        Answer::json(QJsonObject{
            {"data",
             test::record("a1", {{"name", "Acme Builders"}, {"status", "active"}, {"clients_count", 9}})}}));
    AccountDetailScreen screen(*container, nav, "a1");
    screen.resize(1280, 1400);
    screen.show();
    const auto field = [&] {
        for (auto* edit : screen.findChildren<QLineEdit*>(QStringLiteral("linkedClientsSearch")))
            if (edit->isVisibleTo(&screen)) return edit;
        return static_cast<QLineEdit*>(nullptr);
    };
    ASSERT_TRUE(test::waitUntil([&] { return field() != nullptr; }, 5000));
    field()->setText(QStringLiteral("Bo"));

    container->invalidate(accountContactsProvider("a1"));
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "Bo");
}

TEST_F(AccountPageSectionsTest, AnAccountWithoutJobsStillShowsItsOwnDocuments) {
    answerJobs({});
    AccountFilesSection section(*container, nav, "a1");
    section.show();
    ASSERT_TRUE(test::waitUntil([&] { return shows(&section, "logo.png"); }, 5000));
    EXPECT_TRUE(test::waitUntil([&] { return shows(&section, "No jobs"); }, 5000));
}

TEST_F(AccountPageSectionsTest, TheFilesViewUploadsThenReloadsAndOffersRetryAfterAFailedLoad) {
    QTemporaryDir folder;
    const QString path = folder.filePath("site plan.pdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 plan");
    }
    backend->on("POST", "/api/v1/accounts/a1/files", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("GET", "/api/v1/accounts/a1/files", Answer::error(500, QStringLiteral("Storage offline")));
    StoredFilesOwner owner;
    owner.owner.accountId = QStringLiteral("a1");
    StoredFilesViewOptions options;
    options.pickPaths = [path](QWidget*) { return QStringList{path}; };
    StoredFilesView view(*container, owner, options);
    view.show();
    ASSERT_TRUE(test::waitUntil([&] { return shows(&view, "Storage offline"); }, 5000));

    backend->on("GET", "/api/v1/accounts/a1/files",
                filesAnswer(QJsonArray{}, QJsonArray{fileRecord("d2", "logo.png")}));
    ASSERT_TRUE(test::click(test::findByText(&view, "Retry")));
    ASSERT_TRUE(test::waitUntil([&] { return shows(&view, "logo.png"); }, 5000));

    const int loads = requestCount("GET", "/api/v1/accounts/a1/files");
    ASSERT_TRUE(test::click(test::findByName(&view, "storedFilesUpload")));
    ASSERT_TRUE(
        test::waitUntil([&] { return requestCount("GET", "/api/v1/accounts/a1/files") == loads + 1; }, 5000));
    const QList<test::MultipartPart> parts =
        test::parseMultipart(lastTo("POST", "/api/v1/accounts/a1/files"));
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(parts.first().filename, "site plan.pdf");
    EXPECT_EQ(parts.first().data, "%PDF-1.4 plan");
}

TEST_F(AccountPageSectionsTest, TappingALinkedClientsRowOpensTheClient) {
    backend->on("GET", "/api/v1/clients",
                Answer::json(QJsonObject{{"data", QJsonArray{test::record("c7", {{"name", "Bo Rae"}})}}}));
    Account account;
    account.id = QStringLiteral("a1");
    account.clientsCount = 1;
    AccountLinkedClients section(*container, nav, account, [] {});
    section.show();
    ASSERT_TRUE(test::waitUntil([&] { return shows(&section, "Bo Rae"); }, 5000));
    auto* row = section.findChild<QWidget*>(QStringLiteral("linkedClientRow"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    EXPECT_EQ(pushed, QStringList{"/clients/detail/c7"});
}

}  // namespace
}  // namespace hm
