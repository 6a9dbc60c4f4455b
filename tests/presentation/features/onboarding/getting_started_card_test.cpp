#include "presentation/features/onboarding/getting_started_card.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "data/state/onboarding/getting_started_state.h"
#include "onboarding_fixture.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/onboarding/getting_started_steps.h"

namespace hm {
namespace {

using test::Answer;

const QByteArray kOwner = R"({"id": 7, "name": "Ana", "email": "ana@b.c",
                               "company": {"id": 3, "name": "Acme", "user_role": "owner"}})";
const QByteArray kMember = R"({"id": 9, "name": "Cy", "email": "cy@b.c",
                                "company": {"id": 3, "name": "Acme", "user_role": "member"}})";
const QString kStatus = "/api/v1/companies/3/onboarding/getting-started";
const QString kSettings = "/api/v1/companies/3/settings/onboarding";
constexpr const char* kAllDone =
    R"("email_verified": true, "profile": true, "client": true, "job": true, "estimate": true, "foreman": true)";

Json parse(const char* text) {
    return Json::parse(text);
}

TEST(GettingStartedSteps, StepsFollowTheStatusFlagsAndIds) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    const AppLocalizations& l10n = AppLocalizations::of();
    const struct {
        const char* name;
        const char* status;
        bool dailyLog;
        QStringList titles;  // the steps offered, in order
        QString firstOpen;   // route of the first open step
    } cases[] = {
        {"nothing known",
         "{}",
         true,
         {"Confirm your email (link in your inbox)", "Company profile and logo", "Add your first client",
          "Create your first job", "Send your first estimate", "Invite your foreman"},
         "/email-verification"},
        {"flags that are not true do not count",
         R"({"email_verified": true, "profile": 1, "client": "true"})",
         true,
         {"Company profile and logo", "Add your first client", "Create your first job",
          "Send your first estimate", "Invite your foreman"},
         "/company/edit"},
        {"job step takes the latest client",
         R"({"email_verified": true, "profile": true, "client": true, "last_client_id": 42})",
         true,
         {"Company profile and logo", "Add your first client", "Create your first job",
          "Send your first estimate", "Invite your foreman"},
         "/projects/create?clientId=42"},
        {"optional steps only when their key is there",
         R"({"email_verified": true, "profile": true, "client": true, "job": true, "estimate": true,
             "foreman": true, "daily_log": false, "texts": false, "reviews": true, "last_job_id": "j 5"})",
         true,
         {"Company profile and logo", "Add your first client", "Create your first job",
          "Send your first estimate", "Invite your foreman", "Log your first day on site",
          "Text your clients", "Connect your Google Business Profile"},
         "/projects/detail/j 5?tab=daily-log"},
        {"daily log with its switch off",
         R"({"email_verified": true, "daily_log": false})",
         false,
         {"Company profile and logo", "Add your first client", "Create your first job",
          "Send your first estimate", "Invite your foreman"},
         "/company/edit"},
    };
    for (const auto& c : cases) {
        const auto steps = gettingStartedSteps(l10n, parse(c.status), c.dailyLog);
        QStringList titles;
        QString firstOpen;
        for (const auto& step : steps) {
            titles << step.title;
            if (!step.done && firstOpen.isEmpty()) firstOpen = step.route;
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(firstOpen, c.firstOpen) << c.name;
    }
    EXPECT_EQ(gsStepRoute("/quotes/create", "projectId", parse(R"("a&b")")),
              "/quotes/create?projectId=a%26b");
    EXPECT_EQ(gsEstimateSubtitle(l10n, parse(R"("  ")")), std::nullopt);
    EXPECT_EQ(gsEstimateSubtitle(l10n, parse(R"(" Kitchen ")")), "For Kitchen");
    EXPECT_EQ(gsEstimateSubtitle(l10n, parse("12")), std::nullopt);
}

TEST(GettingStartedSteps, MessagesRoutesOnlyForAnAdministratorWithTheStepOpen) {
    const Json noJob = parse(R"({"last_client_id": 4})");
    const Json jobNoEstimate = parse(R"({"job": true, "last_job_id": 8})");
    const Json dismissed = parse(R"({"dismissed": true})");
    EXPECT_EQ(messagesJobRoute(noJob, true), "/projects/create?clientId=4");
    EXPECT_EQ(messagesJobRoute(jobNoEstimate, true), std::nullopt);
    EXPECT_EQ(messagesJobRoute(noJob, false), std::nullopt);
    EXPECT_EQ(messagesJobRoute(dismissed, true), std::nullopt);
    EXPECT_EQ(messagesJobRoute(std::nullopt, true), std::nullopt);
    EXPECT_EQ(messagesEstimateRoute(noJob, true), std::nullopt);
    EXPECT_EQ(messagesEstimateRoute(jobNoEstimate, true), "/quotes/create?projectId=8");
    EXPECT_EQ(messagesEstimateRoute(jobNoEstimate, false), std::nullopt);
}

struct GettingStartedCardTest : test::OnboardingFixture {
    QWidget window;
    SnackBarHost* host = nullptr;
    QStringList opened;
    std::optional<int> pick;  // the index the trade sheet answers, none: dismissed
    bool confirm = true;
    int asked = 0;

    void SetUp() override {
        OnboardingFixture::SetUp();
        setGettingStartedApi(f.api);
        host = SnackBarHost::install(&window);
        new QVBoxLayout(&window);
        window.resize(640, 480);
    }
    void TearDown() override {
        setGettingStartedApi(nullptr);
        OnboardingFixture::TearDown();
    }
    GettingStartedCard* card() {
        GettingStartedCardHooks hooks;
        hooks.open = [this](const QString& location) { opened << location; };
        hooks.pickSample = [this](QWidget*,
                                  QList<GsSampleTrade> trades) -> QCoro::Task<std::optional<GsSampleTrade>> {
            ++asked;
            if (!pick) co_return std::nullopt;
            co_return trades[*pick];
        };
        hooks.confirmRemove = [this](QWidget*) -> QCoro::Task<bool> {
            ++asked;
            co_return confirm;
        };
        auto* card = new GettingStartedCard(container, hooks, &auth, &window);
        window.layout()->addWidget(card);
        window.show();
        return card;
    }
    // Lets queued showing and disposal run.
    static void settle() {
        test::waitUntil([] { return false; }, 60);
    }
    bool shownWith(GettingStartedCard* card) {
        if (!test::waitUntil([&] { return card->isShown(); })) return false;
        settle();
        return true;
    }
    void status(const QByteArray& body) {
        f.backend.on("GET", kStatus, Answer::rawJson(R"({"data": )" + body + "}"));
    }
    int statusReads() const { return int(f.backend.requestsTo("GET", kStatus).size()); }
    QStringList paths(const QByteArray& method) const {
        QStringList found;
        for (const auto& request : f.backend.requests())
            if (request.method == method) found << request.path;
        return found;
    }
};

TEST_F(GettingStartedCardTest, AMemberNeverSeesTheCard) {
    status(R"({"email_verified": true})");
    signIn(kMember);
    std::unique_ptr<GettingStartedCard> memberCard(card());
    test::waitUntil([] { return false; }, 150);
    EXPECT_FALSE(memberCard->isShown());
    EXPECT_EQ(statusReads(), 0);
}

TEST_F(GettingStartedCardTest, TheCardShowsOnlyWhileSomethingIsLeft) {
    signIn(kOwner);
    const struct {
        const char* name;
        QByteArray status;
        bool shown;
        QString button;  // the sample button's text when shown
    } cases[] = {
        {"dismissed", R"({"dismissed": true})", false, ""},
        {"all done, no sample", QByteArray("{") + kAllDone + "}", false, ""},
        {"all done with a sample", QByteArray("{") + kAllDone + R"(, "sample_job": {"client_id": "1"}})",
         true, "Remove the sample job"},
        {"a step open", R"({"email_verified": true, "profile": true})", true, "Add a sample job"},
    };
    for (const auto& c : cases) {
        status(c.status);
        const int before = statusReads();
        std::unique_ptr<GettingStartedCard> shown(card());
        ASSERT_TRUE(test::waitUntil([&] { return statusReads() > before; })) << c.name;
        test::waitUntil([&] { return shown->isShown(); }, c.shown ? 3000 : 100);
        settle();
        EXPECT_EQ(shown->isShown(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(shown->sampleButton()->text(), c.button) << c.name;
        }
        const bool withNote = test::findByName(shown.get(), "gettingStartedNote") != nullptr;
        EXPECT_EQ(withNote, c.button == "Remove the sample job") << c.name;
        shown.reset();
        settle();  // the status is dropped with its last watcher
    }
}

TEST_F(GettingStartedCardTest, TheFirstOpenStepOpensItsPage) {
    status(R"({"email_verified": true, "profile": true, "client": true, "last_client_id": 42})");
    signIn(kOwner);
    std::unique_ptr<GettingStartedCard> shown(card());
    ASSERT_TRUE(shownWith(shown.get()));
    EXPECT_NE(test::findByText(shown.get(), "Create your first job"), nullptr);
    EXPECT_EQ(test::findByText(shown.get(), "Send your first estimate"), nullptr);
    ASSERT_TRUE(test::click(test::findByName(shown.get(), "gettingStartedStep")));
    EXPECT_EQ(opened, QStringList{"/projects/create?clientId=42"});
}

TEST_F(GettingStartedCardTest, SampleJobIsCreatedInOrderAndItsIdsAreStored) {
    status(R"({"email_verified": true})");
    signIn(kOwner);
    f.backend.on("POST", "/api/v1/clients", Answer::rawJson(R"({"data": {"id": 11}})", 201));
    f.backend.on("POST", "/api/v1/projects", Answer::rawJson(R"({"data": {"id": 22}})", 201));
    f.backend.on("POST", "/api/v1/quotes", Answer::rawJson(R"({"data": {"id": "q-33"}})", 201));
    f.backend.on("PUT", kSettings, Answer::rawJson(R"({"data": {}})"));
    window.show();
    GettingStartedCard* shown = card();
    ASSERT_TRUE(shownWith(shown));
    test::grabToPng(&window, "/tmp/wip/onboarding/getting_started_card.png");

    // Dismissing the sheet sends nothing.
    pick.reset();
    shown->sampleButton()->click();
    test::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(paths("POST").isEmpty());

    pick = 0;  // Remodeling
    const int readsBefore = statusReads();
    shown->sampleButton()->click();
    EXPECT_FALSE(shown->sampleButton()->isEnabled());
    EXPECT_FALSE(shown->hideButton()->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return !shown->isBusy(); }));
    EXPECT_EQ(opened, QStringList{"/projects/detail/22"});
    EXPECT_TRUE(test::waitUntil([&] { return statusReads() > readsBefore; }));

    const QJsonObject client = lastBody("POST", "/api/v1/clients");
    EXPECT_EQ(client["name"].toString(), "Sample Client");
    EXPECT_EQ(client["type"].toString(), "customer");
    EXPECT_TRUE(client["email"].toString().endsWith("@example.com"));
    const QJsonObject project = lastBody("POST", "/api/v1/projects");
    EXPECT_EQ(project, (QJsonObject{{"client_id", "11"},
                                    {"title", "Sample kitchen remodel"},
                                    {"custom_type_name", "Sample kitchen remodel"},
                                    {"address", "24 Harbor Avenue"},
                                    {"city", "Boston"},
                                    {"state", "MA"}}));
    const QJsonObject quote = lastBody("POST", "/api/v1/quotes");
    EXPECT_EQ(quote["project_id"].toString(), "22");
    EXPECT_EQ(quote["currency"].toString(), "USD");
    EXPECT_EQ(quote["subtotal"].toInt(), 12000);
    EXPECT_EQ(quote["tax"].toInt(), 0);
    EXPECT_EQ(quote["total"].toInt(), 12000);
    const QJsonArray lines = quote["line_items"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toObject(), (QJsonObject{{"name", "Demolition and framing"},
                                                {"description", "Demolition and framing"},
                                                {"quantity", 1},
                                                {"unit_price", 4500},
                                                {"total", 4500}}));
    EXPECT_EQ(lines[1].toObject()["unit_price"].toInt(), 7500);
    EXPECT_EQ(lastBody("PUT", kSettings),
              (QJsonObject{{"sample_job",
                            QJsonObject{{"client_id", "11"}, {"project_id", "22"}, {"quote_id", "q-33"}}}}));
}

TEST_F(GettingStartedCardTest, CreatingStopsAtTheFirstFailureWithoutStoringTheSample) {
    status(R"({"email_verified": true})");
    signIn(kOwner);
    f.backend.on("POST", "/api/v1/clients", Answer::rawJson(R"({"data": {"id": 11}})", 201));
    f.backend.on("POST", "/api/v1/projects", Answer::rawJson(R"({"message": "Title taken"})", 422));
    window.show();
    GettingStartedCard* shown = card();
    ASSERT_TRUE(shownWith(shown));
    pick = 3;
    shown->sampleButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !shown->isBusy(); }));
    EXPECT_TRUE(f.backend.requestsTo("POST", "/api/v1/quotes").isEmpty());
    EXPECT_TRUE(f.backend.requestsTo("PUT", kSettings).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "Title taken");
}

TEST_F(GettingStartedCardTest, RemovalDeletesOnlyTheStoredRecordsAndCountsGoneOnesAsDone) {
    status(QByteArray("{") + kAllDone +
           R"(, "sample_job": {"client_id": "11", "quote_id": 33, "project_id": null}})");
    signIn(kOwner);
    f.backend.on("DELETE", "/api/v1/quotes/:id", Answer::error(404, "Not found"));
    f.backend.on("DELETE", "/api/v1/clients/:id", Answer::empty());
    f.backend.on("PUT", kSettings, Answer::rawJson(R"({"data": {}})"));
    window.show();
    GettingStartedCard* shown = card();
    ASSERT_TRUE(shownWith(shown));
    test::grabToPng(&window, "/tmp/wip/onboarding/getting_started_card_sample.png");

    confirm = false;
    shown->sampleButton()->click();
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(paths("DELETE").isEmpty());

    confirm = true;
    shown->sampleButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return f.backend.requestsTo("PUT", kSettings).size() == 1; }));
    EXPECT_EQ(paths("DELETE"), (QStringList{"/api/v1/quotes/33", "/api/v1/clients/11"}));
    EXPECT_TRUE(lastBody("PUT", kSettings).contains("sample_job"));
    EXPECT_TRUE(lastBody("PUT", kSettings)["sample_job"].isNull());
}

TEST_F(GettingStartedCardTest, AFailedDeletionKeepsTheSampleEntry) {
    status(QByteArray("{") + kAllDone +
           R"(, "sample_job": {"client_id": "11", "project_id": "22", "quote_id": "33"}})");
    signIn(kOwner);
    f.backend.on("DELETE", "/api/v1/quotes/:id", Answer::empty());
    f.backend.on("DELETE", "/api/v1/projects/:id", Answer::error(500, "Server error"));
    window.show();
    GettingStartedCard* shown = card();
    ASSERT_TRUE(shownWith(shown));
    shown->sampleButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return paths("DELETE").size() == 2 && !shown->isBusy(); }));
    EXPECT_TRUE(f.backend.requestsTo("DELETE", "/api/v1/clients/:id").isEmpty());
    EXPECT_TRUE(f.backend.requestsTo("PUT", kSettings).isEmpty());
}

TEST_F(GettingStartedCardTest, HideSendsTheDismissalAndShowsTheBackendsRefusal) {
    status(R"({"email_verified": true})");
    signIn(kOwner);
    f.backend.on("PUT", kSettings, Answer::rawJson(R"({"message": "Only owners can change this"})", 403));
    window.show();
    GettingStartedCard* shown = card();
    ASSERT_TRUE(shownWith(shown));
    const int readsBefore = statusReads();
    shown->hideButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !shown->isBusy() && statusReads() > readsBefore; }));
    EXPECT_EQ(lastBody("PUT", kSettings), (QJsonObject{{"setup_checklist_dismissed", true}}));
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "Only owners can change this");
    EXPECT_TRUE(shown->isShown());

    status(R"({"dismissed": true})");
    f.backend.on("PUT", kSettings, Answer::rawJson(R"({"data": {}})"));
    shown->hideButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !shown->isShown(); }));
}

}  // namespace
}  // namespace hm
