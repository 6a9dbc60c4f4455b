#include "presentation/features/client_sections/client_projects_section.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "data/models/project/project.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/menus/context_menu_region.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/client_sections/document_looks.h"
#include "presentation/features/client_sections/expandable_project_card.h"
#include "presentation/features/client_sections/project_children_panel.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

Answer projectsAnswer(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"success", true}, {"data", list}});
}

// The context-menu handlers under `root` (they are plain objects, so findChild cannot tell them apart).
int menuRegions(QObject* root) {
    int count = 0;
    for (QObject* child : root->findChildren<QObject*>())
        count += dynamic_cast<ContextMenuRegion*>(child) ? 1 : 0;
    return count;
}

Answer dataList(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"data", list}});
}

TEST(JobDeleteMessage, NamesTheJobAndWarnsAboutReservedPieces) {
    struct Case {
        const char* what;
        std::optional<QString> title;
        qint64 reserved;
        QString expected;
    };
    const QList<Case> cases = {
        {"no pieces", QStringLiteral("Kitchen"), 0, QStringLiteral("Delete job \"Kitchen\"?")},
        {"one piece", QStringLiteral("Kitchen"), 1,
         QStringLiteral(
             "Delete job \"Kitchen\"?\n\n⚠️ 1 reserved piece will be released back to inventory.")},
        {"pieces", std::nullopt, 3,
         QStringLiteral(
             "Delete job \"Untitled Job\"?\n\n⚠️ 3 reserved pieces will be released back to inventory.")},
        {"empty title", QString(), 0, QStringLiteral("Delete job \"Untitled Job\"?")},
    };
    for (const Case& c : cases) {
        Project project;
        project.title = c.title;
        project.reservedPiecesCount = c.reserved;
        EXPECT_EQ(ClientProjectsSection::deleteMessage(project), c.expected) << c.what;
    }
}

TEST(JobDocumentTiles, StatusWordsColoursAndHiddenAmounts) {
    SectionFormats formats;
    formats.showMoney = false;
    Contract expired;
    expired.id = QStringLiteral("c1");
    expired.title = QStringLiteral("Install agreement");
    expired.status = QStringLiteral("expired");
    JobDocumentTile tile = ProjectChildrenPanel::contractTile(expired);
    EXPECT_EQ(tile.title, QStringLiteral("Install agreement"));  // no number: the title
    EXPECT_EQ(tile.subtitle, QStringLiteral("expired"));         // unknown to the panel: as stored
    EXPECT_EQ(tile.color, QColor(0xFF, 0x98, 0x00));
    EXPECT_EQ(tile.route, QStringLiteral("/contracts/detail?id=c1"));
    Contract draft = expired;
    draft.status = QStringLiteral("draft");
    draft.number = QStringLiteral("CT-7");
    tile = ProjectChildrenPanel::contractTile(draft);
    EXPECT_EQ(tile.title, QStringLiteral("CT-7"));
    EXPECT_EQ(tile.subtitle, QStringLiteral("Draft"));
    EXPECT_EQ(tile.color, QColor(0x9E, 0x9E, 0x9E));

    Quote quote;
    quote.id = QStringLiteral("0123456789abcdef");
    quote.status = QuoteStatus::rejected;
    quote.total = 1250;
    tile = ProjectChildrenPanel::quoteTile(quote, formats);
    EXPECT_EQ(tile.title, QStringLiteral("#01234567"));
    EXPECT_EQ(tile.subtitle, QStringLiteral("REJECTED · ***"));
    EXPECT_EQ(tile.color, QColor(0xE5, 0x39, 0x35));

    Order order;
    order.id = QStringLiteral("o1");
    order.paymentStatus = OrderPaymentStatus::partial;
    order.total = 99.5;
    formats.showMoney = true;
    tile = ProjectChildrenPanel::orderTile(order, formats);
    EXPECT_EQ(tile.title, QStringLiteral("#o1"));  // an id shorter than eight stays whole
    EXPECT_EQ(tile.subtitle, QStringLiteral("PARTIAL · ") + formats.money.format(99.5));
    EXPECT_EQ(tile.route, QStringLiteral("/orders/detail/o1"));

    Invoice invoice;
    invoice.id = QStringLiteral("i1");
    invoice.invoiceNumber = QStringLiteral("INV-9");
    invoice.status = InvoiceStatus::partiallyPaid;
    tile = ProjectChildrenPanel::invoiceTile(invoice, formats);
    EXPECT_TRUE(tile.subtitle.startsWith(QStringLiteral("PARTIALLYPAID · ")));
    EXPECT_EQ(tile.color, QColor(0xFF, 0xC1, 0x07));
}

TEST(JobCardTypes, TypesInOrderThenTheCustomName) {
    Project project;
    EXPECT_EQ(ExpandableProjectCard::typeLine(project), QString());
    project.customTypeName = QStringLiteral("Patio");
    EXPECT_EQ(ExpandableProjectCard::typeLine(project), QStringLiteral("Patio"));
    ProjectType counter;
    counter.name = QStringLiteral("Countertops");
    project.projectTypes.push_back(counter);
    EXPECT_EQ(ExpandableProjectCard::typeLine(project), QStringLiteral("Countertops, Patio"));
}

class ProjectsSectionTest : public test::CrmStateTest {
protected:
    ClientProjectsSection* mount(test::SectionHost& host, std::function<void()> addJob = {},
                                 bool mayDelete = false) {
        auto* section = new ClientProjectsSection(
            *container, 7, &host.window, std::move(addJob),
            [mayDelete](const QString& permission) { return mayDelete && permission == u"projects.delete"; });
        section->resize(600, 700);
        section->show();
        return section;
    }
};

TEST_F(ProjectsSectionTest, AsksForTheClientsFirstPageAndShowsEachJob) {
    backend->on("GET", "/api/v1/projects",
                projectsAnswer({test::record("p1", {{"title", "Kitchen"},
                                                    {"code", "J-1"},
                                                    {"quotes_count", 2},
                                                    {"created_at", "2025-03-04T10:00:00Z"}}),
                                test::record("p2", {{"quotes_count", 0}})}));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return section->findChildren<ExpandableProjectCard*>().size() == 2; }));
    const test::RecordedRequest request = lastTo("GET", "/api/v1/projects");
    EXPECT_EQ(test::queryValue(request, "client_id"), QStringLiteral("7"));
    EXPECT_EQ(test::queryValue(request, "page"), QStringLiteral("1"));
    EXPECT_TRUE(test::queryValue(request, "per_page").isNull());
    const QList<ExpandableProjectCard*> cards = section->findChildren<ExpandableProjectCard*>();
    EXPECT_NE(test::findByText(cards[0], QStringLiteral("Kitchen")), nullptr);
    EXPECT_NE(test::findByText(cards[0], QStringLiteral("J-1")), nullptr);
    EXPECT_NE(test::findByName(cards[0], "ProjectQuotesCount"), nullptr);
    EXPECT_NE(test::findByName(cards[0], "ProjectCreatedDate"), nullptr);
    // No title, no estimates, no date: named "Untitled Job" with no counter and no date.
    EXPECT_NE(test::findByText(cards[1], QStringLiteral("Untitled Job")), nullptr);
    EXPECT_EQ(test::findByName(cards[1], "ProjectQuotesCount"), nullptr);
    EXPECT_EQ(test::findByName(cards[1], "ProjectCreatedDate"), nullptr);
    // Without the permission to delete jobs a card offers no menu at all.
    EXPECT_EQ(menuRegions(cards[0]), 0);
    // Without an add-job action the header has no add button.
    EXPECT_FALSE(test::findByName(section, "NewJobButton")->isVisible());
}

TEST_F(ProjectsSectionTest, EmptyOffersNewJobOnlyWithTheAction) {
    backend->on("GET", "/api/v1/projects", projectsAnswer({}));
    int asked = 0;
    test::SectionHost host;
    auto* section = mount(host, [&] { ++asked; });
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(section, QStringLiteral("New Job")) != nullptr; }));
    EXPECT_NE(test::findByText(section, QStringLiteral("No jobs for this client")), nullptr);
    ASSERT_TRUE(test::clickShown(section, QStringLiteral("New Job")));
    EXPECT_EQ(asked, 1);
    // A locked client: the action is withdrawn from the header and the empty state.
    section->setAddJobAction({});
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(section, QStringLiteral("New Job")) == nullptr; }));
    EXPECT_NE(test::findByText(section, QStringLiteral("No jobs for this client")), nullptr);
    EXPECT_FALSE(test::findByName(section, "NewJobButton")->isVisible());
}

TEST_F(ProjectsSectionTest, AFailedListShowsTheErrorLineWithoutRetry) {
    backend->on("GET", "/api/v1/projects", Answer::error(500, QStringLiteral("Down")));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(section, "ProjectsError") != nullptr; }));
    EXPECT_NE(test::findByText(section, QStringLiteral("Error loading jobs")), nullptr);
    EXPECT_EQ(test::findByText(section, QStringLiteral("Retry")), nullptr);
}

TEST_F(ProjectsSectionTest, DeleteAsksThenDeletesAndReloadsTheList) {
    backend->on("GET", "/api/v1/projects", projectsAnswer({test::record("p1", {{"title", "Kitchen"}})}));
    backend->on("DELETE", "/api/v1/projects/:id", Answer::empty());
    test::SectionHost host;
    auto* section = mount(host, {}, true);
    ASSERT_TRUE(test::waitShown([&] { return section->findChild<ExpandableProjectCard*>() != nullptr; }));
    EXPECT_EQ(menuRegions(section->findChild<ExpandableProjectCard*>()), 1);
    Project kitchen;
    kitchen.id = QStringLiteral("p1");
    kitchen.title = QStringLiteral("Kitchen");

    section->confirmDelete(kitchen);
    ASSERT_TRUE(test::answerConfirmation(section, QStringLiteral("Cancel")));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount("DELETE", "/api/v1/projects/:id"), 0);

    // Once deleted, the client's list is read again and no longer holds the job.
    backend->on("GET", "/api/v1/projects", projectsAnswer({}));
    section->confirmDelete(kitchen);
    ASSERT_TRUE(test::answerConfirmation(section, QStringLiteral("Delete")));
    ASSERT_TRUE(test::waitShown([&] { return requestCount("DELETE", "/api/v1/projects/:id") == 1; }));
    EXPECT_EQ(lastTo("DELETE", "/api/v1/projects/:id").path,
              QStringLiteral("/api/v1/projects/p1"));
    EXPECT_TRUE(test::waitShown(
        [&] { return test::findByText(section, QStringLiteral("No jobs for this client")) != nullptr; },
        5000));
}

TEST_F(ProjectsSectionTest, ExpandingAJobLoadsItsFourDocumentListsEachOnItsOwn) {
    backend->on("GET", "/api/v1/projects", projectsAnswer({test::record("p1", {{"title", "Kitchen"}})}));
    backend->on("GET", "/api/v1/projects/:id/contracts",
                dataList({QJsonObject{{"id", "c1"},
                                      {"company_id", "co1"},
                                      {"client_id", "7"},
                                      {"body_html", ""},
                                      {"project_id", "p1"},
                                      {"title", "Deal"},
                                      {"status", "signed"}}}));
    backend->on("GET", "/api/v1/quotes", Answer::json(QJsonObject{{"data", QJsonArray()}}));
    backend->on("GET", "/api/v1/orders", Answer::error(500, QStringLiteral("Down")));
    backend->on("GET", "/api/v1/invoices", Answer::json(QJsonObject{{"data", QJsonArray()}}));
    test::SectionHost host;
    auto* section = mount(host);
    ExpandableProjectCard* card = nullptr;
    ASSERT_TRUE(
        test::waitShown([&] { return (card = section->findChild<ExpandableProjectCard*>()) != nullptr; }));
    EXPECT_EQ(card->findChild<ProjectChildrenPanel*>(), nullptr);
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(card, QStringLiteral("Show details")) != nullptr; }));
    ASSERT_TRUE(test::click(test::findByName(card, "ProjectDetailsToggle")));
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(card, QStringLiteral("Error loading")) != nullptr; }));
    ASSERT_TRUE(
        test::waitShown([&] { return test::findByText(card, QStringLiteral("Contracts (1)")) != nullptr; }));
    EXPECT_TRUE(
        test::waitShown([&] { return test::findByText(card, QStringLiteral("Estimates (0)")) != nullptr; }));
    EXPECT_TRUE(
        test::waitShown([&] { return test::findByText(card, QStringLiteral("Invoices (0)")) != nullptr; }));
    EXPECT_NE(test::findByText(card, QStringLiteral("No estimates yet")), nullptr);
    EXPECT_NE(test::findByText(card, QStringLiteral("Signed")), nullptr);
    EXPECT_NE(test::findByText(card, QStringLiteral("Hide details")), nullptr);
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/quotes"), "project_id"), QStringLiteral("p1"));
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/orders"), "project_id"), QStringLiteral("p1"));
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/invoices"), "project_id"), QStringLiteral("p1"));
}

}  // namespace
}  // namespace hm
