#include "presentation/features/quotes/quote_form_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_line_row.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject savedQuote(const QString& id) {
    QJsonObject quote = test::record(id, {{"status", "draft"}, {"total", 0}});
    return QJsonObject{{"quote", quote}};
}

QJsonObject quoteJobRecord(const QString& id, const QString& clientId, const QString& clientName) {
    QJsonObject object =
        test::record(id, {{"client_id", clientId}, {"title", "Job " + id}, {"status", "active"}});
    object["client"] = test::record(clientId, {{"name", clientName}});
    return object;
}

class QuoteFormScreenTest : public test::CrmStateTest {
protected:
    std::unique_ptr<QuoteFormScreen> open(std::optional<Quote> quote = std::nullopt,
                                          std::optional<QString> projectId = std::nullopt,
                                          QuoteFormServices services = {}) {
        services.close = [this](const std::any& answer) { answers.push_back(answer); };
        services.currentUser = [] { return std::optional<AuthUser>(); };
        services.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); };
        auto screen =
            std::make_unique<QuoteFormScreen>(*container, projectId, std::move(quote), std::move(services));
        screen->resize(1200, 900);
        screen->show();
        return screen;
    }

    static void fillOneLine(QuoteFormModel& model) {
        QuoteLineDraft& line = model.lines()[0];
        line.description = QStringLiteral("  Quartz top ");
        line.qtyText = QStringLiteral("2");
        line.unitPriceText = QStringLiteral("150.00");
    }

    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        return QJsonDocument::fromJson(lastTo(method, path).body).object();
    }

    std::vector<std::any> answers;
};

TEST_F(QuoteFormScreenTest, ANewQuoteIsSentOnceWithItsLinesAndFigures) {
    backend->on("POST", "/api/v1/quotes", Answer::json(savedQuote(QStringLiteral("q9"))).withDelay(150));
    auto screen = open();
    screen->model().clientId = QStringLiteral("c1");
    fillOneLine(screen->model());
    screen->model().legacyTaxRateText = QStringLiteral("10");
    // A double click sends one request.
    auto first = screen->submit();
    auto second = screen->submit();
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    test::taskFailure(std::move(first));
    test::taskFailure(std::move(second));
    ASSERT_TRUE(test::waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(requestCount("POST", "/api/v1/quotes"), 1);
    const QJsonObject body = lastBody("POST", "/api/v1/quotes");
    EXPECT_EQ(body.value("client_id").toString(), QStringLiteral("c1"));
    EXPECT_FALSE(body.contains("name"));  // an empty name is not sent on a create
    EXPECT_FALSE(body.contains("project_id"));
    EXPECT_EQ(body.value("status").toString(), QStringLiteral("draft"));
    EXPECT_EQ(body.value("currency").toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(body.value("subtotal").toDouble(), 300);
    EXPECT_DOUBLE_EQ(body.value("tax").toDouble(), 30);
    EXPECT_DOUBLE_EQ(body.value("total").toDouble(), 330);
    EXPECT_EQ(body.value("payment_terms").toString(), QStringLiteral("custom"));
    EXPECT_FALSE(body.contains("installments_count"));
    EXPECT_FALSE(body.contains("deposit_amount"));
    const QJsonObject line = body.value("line_items").toArray().at(0).toObject();
    EXPECT_EQ(line.value("type").toString(), QStringLiteral("item"));
    EXPECT_EQ(line.value("unit").toString(), QStringLiteral("each"));
    EXPECT_EQ(line.value("name").toString(), QStringLiteral("Quartz top"));
    EXPECT_DOUBLE_EQ(line.value("qty").toDouble(), 2);
    EXPECT_DOUBLE_EQ(line.value("unit_price").toDouble(), 150);
    EXPECT_FALSE(line.contains("area_name"));
    EXPECT_FALSE(line.contains("hidden_on_quote"));
    EXPECT_FALSE(line.contains("total"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::any_cast<QString>(answers.front()), QStringLiteral("q9"));
}

TEST_F(QuoteFormScreenTest, AFailedSaveKeepsTheFormOpenAndEditable) {
    backend->on("POST", "/api/v1/quotes", Answer::error(422, QStringLiteral("The total is invalid.")));
    auto screen = open();
    screen->model().clientId = QStringLiteral("c1");
    fillOneLine(screen->model());
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/quotes"), 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(screen->isSaving());
    EXPECT_TRUE(screen->saveButton()->isEnabled());
    EXPECT_EQ(screen->model().lines()[0].description, QStringLiteral("  Quartz top "));
}

TEST_F(QuoteFormScreenTest, NothingIsSentWithoutClientOrJobOrWithAnUnreadableQuantity) {
    auto screen = open();
    fillOneLine(screen->model());
    test::taskFailure(screen->submit());
    screen->model().clientId = QStringLiteral("c1");
    screen->model().lines()[0].qtyText = QStringLiteral(".");
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("POST", "/api/v1/quotes"), 0);
    EXPECT_TRUE(answers.empty());
}

TEST_F(QuoteFormScreenTest, AnUpdateSendsClearedFieldsAndTheEditedSchedule) {
    backend->on("PUT", "/api/v1/quotes/:id", Answer::json(savedQuote(QStringLiteral("q1"))));
    backend->on("GET", "/api/v1/quotes", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    Quote quote;
    quote.id = QStringLiteral("q1");
    quote.projectId = QStringLiteral("p1");
    quote.clientId = QStringLiteral("c1");
    quote.name = QStringLiteral("Option A");
    quote.salespersonId = QStringLiteral("7");
    quote.discountType = QStringLiteral("percentage");
    quote.discountValue = 10;
    quote.paymentTerms = QStringLiteral("installments");
    quote.installmentsCount = 2;
    QuoteLineItem item;
    item.name = QStringLiteral("Slab");
    item.qty = 1;
    item.unitPrice = 1000;
    quote.lineItems = {item};
    backend->on("GET", "/api/v1/projects/p1",
                Answer::json(QJsonObject{{"data", quoteJobRecord("p1", "c1", "Ana")}}));
    auto screen = open(quote);
    QuoteFormModel& model = screen->model();
    model.name.clear();
    model.salespersonId.reset();
    model.discountType = QStringLiteral("none");
    screen->chooseProject(std::nullopt);
    model.calculateInstallments();
    model.editInstallment(1, 600, QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    test::taskFailure(screen->submit());
    ASSERT_EQ(requestCount("PUT", "/api/v1/quotes/:id"), 1);
    const QJsonObject body = lastBody("PUT", "/api/v1/quotes/:id");
    EXPECT_TRUE(body.contains("project_id"));
    EXPECT_TRUE(body.value("project_id").isNull());
    EXPECT_TRUE(body.value("salesperson_id").isNull());
    EXPECT_EQ(body.value("name").toString(), QString());
    EXPECT_TRUE(body.value("discount_type").isNull());
    EXPECT_EQ(body.value("installments_count").toInt(), 2);
    const QJsonArray schedule = body.value("installments_schedule").toArray();
    ASSERT_EQ(schedule.size(), 2);
    EXPECT_DOUBLE_EQ(schedule.at(0).toObject().value("amount").toDouble(), 600);
    EXPECT_EQ(schedule.at(0).toObject().value("due_date").toString(), QStringLiteral("2026-04-10"));
    EXPECT_DOUBLE_EQ(schedule.at(1).toObject().value("amount").toDouble(), 400);
}

TEST_F(QuoteFormScreenTest, TheLastChosenJobWinsOverASlowerLoad) {
    backend->on("GET", "/api/v1/projects/p1",
                Answer::json(QJsonObject{{"data", quoteJobRecord("p1", "c1", "Slow")}}).withDelay(300));
    auto screen = open(std::nullopt, QStringLiteral("p1"));
    Project chosen;
    chosen.id = QStringLiteral("p2");
    chosen.clientId = QStringLiteral("c2");
    Client client;
    client.id = QStringLiteral("c2");
    client.name = QStringLiteral("Bruno");
    chosen.client = client;
    screen->chooseProject(chosen);
    QTest::qWait(450);
    EXPECT_EQ(screen->model().projectId, QStringLiteral("p2"));
    EXPECT_EQ(screen->model().clientId, QStringLiteral("c2"));
    EXPECT_TRUE(test::findByText(screen.get(), QStringLiteral("Bruno")));
}

QJsonObject accountJobRecord() {
    QJsonObject job = quoteJobRecord("p5", "c5", "Ana Souza");
    QJsonObject client = job.value("client").toObject();
    client["account_id"] = "a9";
    client["account_name"] = "Costa Group";
    job["client"] = client;
    job["salesperson_id"] = "u3";
    return job;
}

TEST_F(QuoteFormScreenTest, AJobWhoseClientHasAnAccountBillsTheAccountByDefault) {
    backend->on("GET", "/api/v1/projects/p5", Answer::json(QJsonObject{{"data", accountJobRecord()}}));
    backend->on("POST", "/api/v1/quotes", Answer::json(savedQuote(QStringLiteral("q5"))));
    auto screen = open(std::nullopt, QStringLiteral("p5"));
    ASSERT_TRUE(test::waitUntil([&] { return screen->model().billToShown; }));
    QTest::qWait(20);
    EXPECT_TRUE(test::findByText(screen.get(), QStringLiteral("Costa Group")));
    EXPECT_EQ(screen->model().billToType, QStringLiteral("account"));
    EXPECT_EQ(screen->model().salespersonId, QStringLiteral("u3"));
    fillOneLine(screen->model());
    test::taskFailure(screen->submit());
    const QJsonObject body = lastBody("POST", "/api/v1/quotes");
    EXPECT_EQ(body.value("bill_to_type").toString(), QStringLiteral("account"));
    EXPECT_EQ(body.value("bill_to_account_id").toString(), QStringLiteral("a9"));
    EXPECT_EQ(body.value("client_id").toString(), QStringLiteral("c5"));
    EXPECT_EQ(body.value("project_id").toString(), QStringLiteral("p5"));
}

TEST_F(QuoteFormScreenTest, ANewQuoteTakesTheCompanysOnlyOpenJob) {
    struct Case {
        const char* name;
        QJsonArray jobs;
        bool chosen;
    };
    QJsonObject closed = quoteJobRecord("p2", "c2", "Bruno");
    closed["status"] = "completed";
    const Case cases[] = {
        {"one open job", QJsonArray{quoteJobRecord("p1", "c1", "Ana")}, true},
        {"two jobs", QJsonArray{quoteJobRecord("p1", "c1", "Ana"), closed}, false},
        {"one closed job", QJsonArray{closed}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        backend->on("GET", "/api/v1/projects", Answer::json(QJsonObject{{"data", row.jobs}}));
        auto screen = open();
        ASSERT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/projects") > 0; }));
        QTest::qWait(100);
        EXPECT_EQ(screen->model().projectId.has_value(), row.chosen);
        if (row.chosen) {
            EXPECT_TRUE(test::findByName(screen.get(), QStringLiteral("quoteJobClient")));
        }
        screen.reset();
        QTest::qWait(30);  // the search holder goes with its last reader
        backend->clearRequests();
    }
}

TEST_F(QuoteFormScreenTest, TheFormChangesShapeAtItsWidthRules) {
    struct Case {
        int width;
        bool folded;
        bool actionsInRow;
    };
    // 468 leaves exactly 420 inside the line items card.
    const Case cases[] = {
        {1200, false, true}, {560, false, true}, {559, true, true}, {468, true, true}, {467, true, false}};
    auto screen = open();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.width);
        screen->resize(row.width, 900);
        QTest::qWait(30);
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("quoteMoreDetailsToggle")) != nullptr,
                  row.folded);
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("useTemplateButton")) != nullptr,
                  row.actionsInRow);
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("lineActionsMore")) != nullptr,
                  !row.actionsInRow);
    }
    EXPECT_EQ(QuoteFormScreen::formPadding(1100), 16);
    EXPECT_EQ(QuoteFormScreen::formPadding(1300), 100);
}

TEST_F(QuoteFormScreenTest, TemplatesAndTheAiDraftChangeTheLinesThroughTheirSheets) {
    QuoteFormServices services;
    std::vector<QuoteTemplateItem> offered;
    services.pickTemplate =
        [&offered](QWidget*,
                   std::vector<QuoteTemplateItem> items) -> QCoro::Task<std::optional<QuoteTemplate>> {
        offered = items;
        QuoteTemplate chosen;
        chosen.id = QStringLiteral("deck");
        QuoteTemplateItem item;
        item.type = QStringLiteral("labor");
        item.name = QStringLiteral("Footings");
        chosen.items = {item, item};
        co_return chosen;
    };
    std::optional<QString> askedJob = QStringLiteral("unset");
    services.draftLines = [&askedJob](QWidget*, std::optional<QString>, QString, std::optional<QString> job)
        -> QCoro::Task<std::optional<std::vector<EstimateDraftLine>>> {
        askedJob = job;
        EstimateDraftLine line;
        line.name = QStringLiteral("Drafted");
        co_return std::vector<EstimateDraftLine>{line};
    };
    auto screen = open(std::nullopt, std::nullopt, services);
    SnackBarHost* host = SnackBarHost::install(screen.get());
    fillOneLine(screen->model());
    test::taskFailure(screen->applyTemplate());
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, QStringLiteral("Quartz top"));
    ASSERT_EQ(screen->model().lines().size(), 2u);
    EXPECT_EQ(screen->model().lines()[1].description, QStringLiteral("Footings"));
    test::taskFailure(screen->draftWithAi());
    EXPECT_FALSE(askedJob);  // no job: none is sent
    ASSERT_EQ(screen->model().lines().size(), 3u);
    EXPECT_EQ(screen->model().lines()[2].description, QStringLiteral("Drafted"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->current(); }, 3000));
    EXPECT_EQ(host->current()->text, QStringLiteral("1 lines added. Review every price before you send."));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// What each line row shows, in order: description, quantity and price.
QStringList shownLines(const QuoteFormScreen& screen) {
    QStringList shown;
    for (const QPointer<QuoteLineRow>& row : screen.lineRows()) {
        shown << (row ? row->descriptionField()->text() + QLatin1Char('|') + row->quantityField()->text() +
                            QLatin1Char('|') + row->unitPriceField()->text()
                      : QStringLiteral("<gone>"));
    }
    return shown;
}

TEST_F(QuoteFormScreenTest, RebuiltRowsShowTheirOwnLineAndUnchangedLinesKeepTheirRows) {
    Quote quote;
    quote.id = QStringLiteral("q1");
    quote.clientId = QStringLiteral("c1");
    quote.currency = QStringLiteral("USD");
    for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
        QuoteLineItem item;
        item.type = QStringLiteral("material");
        item.name = QString::fromLatin1(name);
        item.qty = 1;
        item.unitPrice = 10;
        quote.lineItems.push_back(item);
    }
    auto screen = open(quote);
    QTest::qWait(30);
    ASSERT_EQ(screen->lineRows().size(), 3);
    const QPointer<QuoteLineRow> bravo = screen->lineRows()[1];
    const QPointer<QuoteLineRow> charlie = screen->lineRows()[2];
    const QString alphaPrice = screen->lineRows()[0]->unitPriceField()->text();

    // The lines after a removed one move up in their own rows, renumbered.
    screen->model().removeLine(0);
    screen->rebuild();
    ASSERT_EQ(screen->lineRows().size(), 2);
    EXPECT_EQ(screen->lineRows()[0], bravo);
    EXPECT_EQ(screen->lineRows()[1], charlie);
    EXPECT_EQ(bravo->objectName(), QStringLiteral("quoteLine0"));
    EXPECT_EQ(charlie->objectName(), QStringLiteral("quoteLine1"));

    // Lines that trade places, or change outside their row, never show another line's text.
    std::swap(screen->model().lines()[0], screen->model().lines()[1]);
    screen->model().lines()[1].qtyText = QStringLiteral("4");
    screen->rebuild();
    EXPECT_EQ(shownLines(*screen), (QStringList{QStringLiteral("Charlie|1|") + alphaPrice,
                                                QStringLiteral("Bravo|4|") + alphaPrice}));
    screen->model().lines()[0].description = QStringLiteral("Bravo");
    screen->model().lines()[0].qtyText = QStringLiteral("4");
    screen->rebuild();
    EXPECT_EQ(shownLines(*screen), (QStringList{QStringLiteral("Bravo|4|") + alphaPrice,
                                                QStringLiteral("Bravo|4|") + alphaPrice}));

    // Typing in a row moves its own total and the page's totals.
    QuoteLineRow* first = screen->lineRows()[0];
    first->quantityField()->lineEdit()->selectAll();
    QTest::keyClicks(first->quantityField()->lineEdit(), QStringLiteral("7"));
    EXPECT_EQ(screen->model().lines()[0].qtyText, QStringLiteral("7"));
    auto* total = first->findChild<QLabel*>(QStringLiteral("lineTotal"));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->text().contains(QStringLiteral("70.00"))) << total->text().toStdString();
    EXPECT_TRUE(screen->totalLabel()->text().contains(QStringLiteral("110.00")))
        << screen->totalLabel()->text().toStdString();
    // What was typed is what the row shows: it is not taken for a line that still reads the old quantity.
    screen->rebuild();
    EXPECT_EQ(shownLines(*screen), (QStringList{QStringLiteral("Bravo|7|") + alphaPrice,
                                                QStringLiteral("Bravo|4|") + alphaPrice}));
}

Quote quoteWithManyLines(int count) {
    Quote quote;
    quote.id = QStringLiteral("q1");
    quote.clientId = QStringLiteral("c1");
    quote.currency = QStringLiteral("USD");
    for (int index = 0; index < count; ++index) {
        QuoteLineItem item;
        item.type = index % 2 ? QStringLiteral("labor") : QStringLiteral("material");
        item.name = QStringLiteral("Line %1").arg(index);
        item.qty = 1;
        item.unitPrice = 10;
        quote.lineItems.push_back(item);
    }
    return quote;
}

int builtRowCount(const QuoteFormScreen& screen) {
    int built = 0;
    for (const QPointer<QuoteLineRow>& row : screen.lineRows()) built += row && row->isBuilt();
    return built;
}

TEST_F(QuoteFormScreenTest, LongQuotesBuildTheRowsInViewAndTheOthersAsTheyScrollIn) {
    backend->on("PUT", "/api/v1/quotes/:id", Answer::json(savedQuote(QStringLiteral("q1"))));
    backend->on("GET", "/api/v1/quotes", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    auto screen = open(quoteWithManyLines(120));
    QTest::qWait(50);
    ASSERT_EQ(screen->lineRows().size(), 120);
    const int builtAtOpen = builtRowCount(*screen);
    EXPECT_GT(builtAtOpen, 0);
    EXPECT_LT(builtAtOpen, 15);
    // The placeholders take the room of the cards they stand for: the page is as long as all the lines.
    auto* scroll = screen->findChild<QScrollArea*>();
    QuoteLineRow* alike = screen->lineRows()[1];  // a labour line, as the last one
    QuoteLineRow* last = screen->lineRows().back();
    ASSERT_TRUE(alike->isBuilt());
    EXPECT_FALSE(last->isBuilt());
    EXPECT_NEAR(last->height(), alike->height(), 2);

    // Scrolling to the end builds the last rows before they are painted, with their own line's text.
    scroll->verticalScrollBar()->setValue(last->mapTo(scroll->widget(), QPoint()).y());
    EXPECT_TRUE(last->isBuilt());
    EXPECT_EQ(last->descriptionField()->text(), QStringLiteral("Line 119"));
    QTest::qWait(50);
    EXPECT_LT(builtRowCount(*screen), 40);

    // A line far from the view still blocks the save, and its row shows why once it is built.
    screen->model().lines()[60].qtyText = QStringLiteral(".");
    QuoteLineRow* unbuilt = screen->lineRows()[60];
    ASSERT_FALSE(unbuilt->isBuilt());
    test::taskFailure(screen->submit());
    EXPECT_EQ(requestCount("PUT", "/api/v1/quotes/:id"), 0);
    QuoteLineRow* shown = screen->lineRows()[60];
    scroll->verticalScrollBar()->setValue(shown->mapTo(scroll->widget(), QPoint()).y());
    EXPECT_TRUE(shown->isBuilt());
    EXPECT_EQ(shown->quantityField()->errorText(), QStringLiteral("Invalid value"));

    // Fixed, the quote is sent with every line, built or not.
    screen->model().lines()[60].qtyText = QStringLiteral("3");
    test::taskFailure(screen->submit());
    ASSERT_EQ(requestCount("PUT", "/api/v1/quotes/:id"), 1);
    const QJsonArray lines = lastBody("PUT", "/api/v1/quotes/:id").value("line_items").toArray();
    ASSERT_EQ(lines.size(), 120);
    EXPECT_DOUBLE_EQ(lines.at(60).toObject().value("qty").toDouble(), 3);
    EXPECT_EQ(lines.at(119).toObject().value("name").toString(), QStringLiteral("Line 119"));
}

}  // namespace
}  // namespace hm
