#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/network/backend_base_url.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "l10n/resource_planning_l10n.h"
#include "presentation/features/resource_planning/resource_planning_entry.h"
#include "presentation/features/resource_planning/resource_planning_view.h"
#include "presentation/features/resource_planning/schedule_mode_bar.h"
#include "presentation/shell/marks/hm_status.h"
#include "presentation/theme/hm_colors.h"
#include "support/fake_backend.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

constexpr const char* kPlan = R"({"data": {"from": "2026-03-02", "to": "2026-03-08", "can_edit": true,
    "forecast": [
      {"crew_name": "Pool crew", "status": "short", "demand_hours": 40, "supply_hours": 32.5, "missing_hours": 2.9,
       "days": [{"date": "2026-03-02", "status": "short", "demand_hours": 8, "supply_hours": 6.5,
                 "slots": [{"name": "Marco", "project_name": "Harmon", "trade": null}]},
                {"date": "2026-03-03", "status": null, "demand_hours": "x", "supply_hours": 8, "slots": []}],
       "tasks": [{"id": "t1", "name": "Framing", "budgeted_hours": null},
                 {"id": "t2", "name": "Tile", "budgeted_hours": 7.5}]},
      {"crew_name": null, "demand_hours": "lots", "supply_hours": 8, "days": "none", "tasks": [3]}],
    "warnings": {"conflicts": [{"name": "Priya", "date": "2026-03-04", "conflicts": ["Job A", "Job B"]}],
                 "certifications": [{"person": "Tom", "name": "Pool operator", "state": null}]},
    "people": [{"name": "Marco", "crew_name": null, "certifications": [{"state": "expiring"}],
                "days": [{"date": "2026-03-02", "off": true, "conflict": true, "slots": []}]}]}})";

TEST(ResourcePlanningTextsTest, FormatsAndTheTable) {
    struct Case {
        const char* json;
        const char* text;
    };
    for (const Case& c : {Case{"8", "8"}, Case{"8.0", "8"}, Case{"7.5", "7.5"}, Case{"7.25", "7.3"},
                          Case{"null", "0"}, Case{"\"12\"", "0"}, Case{"0", "0"}}) {
        const Json value = Json::parse(c.json);
        EXPECT_EQ(ResourcePlanningView::hoursText(&value), c.text) << c.json;
    }
    EXPECT_EQ(ResourcePlanningView::parseDay("2026-03-02"), QDate(2026, 3, 2));
    EXPECT_EQ(ResourcePlanningView::parseDay("2026-03-02T10:00:00Z"), QDate(2026, 3, 2));
    EXPECT_FALSE(ResourcePlanningView::parseDay("2026-3-2"));
    EXPECT_FALSE(ResourcePlanningView::parseDay("2026/03/02"));
    struct Language {
        const char* tag;
        const char* key;
        const char* text;
    };
    for (const Language& c :
         {Language{"es", "supply", "disponible"}, Language{"pt", "short", "Falta"},
          Language{"fr", "surplus", "Extra"}, Language{"pt", "unassigned", "Sem equipe"}}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(c.tag)));
        EXPECT_EQ(ResourcePlanningL10n::rp(*AppLocalizations::current(), QString::fromLatin1(c.key)),
                  QString::fromUtf8(c.text))
            << c.tag;
    }
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    struct Typed {
        const char* text;
        std::optional<ResourcePlanningHoursDialog::Edit> edit;
    };
    for (const Typed& c :
         {Typed{"", ResourcePlanningHoursDialog::Edit{}},
          Typed{" 12.5 ", ResourcePlanningHoursDialog::Edit{12.5}}, Typed{"abc", std::nullopt},
          Typed{"-3", std::nullopt}, Typed{"nan", std::nullopt}, Typed{"inf", std::nullopt}})
        EXPECT_EQ(ResourcePlanningHoursDialog::read(QString::fromLatin1(c.text)), c.edit) << c.text;
}

class ResourcePlanningViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        setBackendBaseUrl(backend.apiUrl());
        backend.on("GET", "/api/v1/resource-planning", Answer::rawJson(kPlan));
        container = std::make_unique<state::ProviderContainer>();
    }
    void TearDown() override {
        view.reset();
        container->dispose();
        setBackendBaseUrl(std::nullopt);
    }
    void open(QDate date = QDate(2026, 3, 4), int width = 1200) {
        view = std::make_unique<ResourcePlanningView>(
            *container, date, [this](QWidget*, const QString& title, const QString& start) {
                asked.append(title + '|' + start);
                return edit;
            });
        view->resize(width, 1400);
        view->show();
        ASSERT_TRUE(test::waitUntil([&] { return !view->loading(); }, 5000));
        QTest::qWait(20);  // rows added to a shown view appear on the next turn
    }
    QStringList fromsAsked() const {
        QStringList froms;
        for (const auto& request : backend.requestsTo("GET", "/api/v1/resource-planning"))
            froms.append(request.queryValue("from"));
        return froms;
    }
    QList<HmStatus*> marks() const {
        QList<HmStatus*> shown;
        // HmStatus has no meta-object of its own, so findChildren<HmStatus*> would match every widget.
        for (QWidget* widget : view->findChildren<QWidget*>())
            if (auto* mark = dynamic_cast<HmStatus*>(widget); mark && mark->isVisible()) shown.append(mark);
        return shown;
    }

    test::FakeBackend backend;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<ResourcePlanningView> view;
    std::optional<ResourcePlanningHoursDialog::Edit> edit;
    QStringList asked;
};

TEST_F(ResourcePlanningViewTest, ShowsTheBackendsFiguresAndStatuses) {
    open();
    EXPECT_EQ(fromsAsked(), QStringList{"2026-03-04"});
    EXPECT_EQ(view->from(), QDate(2026, 3, 2)) << "the answer's week start is taken";
    QList<QLabel*> figures;
    for (QLabel* label : view->findChildren<QLabel*>("rp-figures"))
        if (label->isVisible()) figures.append(label);
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures[0]->text(), QString::fromUtf8("40 h demand · 32.5 h on hand"));
    EXPECT_EQ(figures[1]->text(), QString::fromUtf8("0 h demand · 8 h on hand"));
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("Tasks with a crew and no hours: 2")));
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("Unassigned")));
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("8/6.5")));
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("0/8")));
    EXPECT_EQ(test::findAllByText(view.get(), QStringLiteral("Marco")).size(), 2)
        << "a slot without a trade shows its name again, and the person's heading";
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("Job A; Job B")));
    QStringList shown;
    const HmColors& colors = hmColors(view.get());
    for (HmStatus* mark : marks()) {
        const QColor expected =
            mark->label() == u"Short" || mark->label() == u"Conflict" || mark->label() == u"Expired"
                ? colors[u"danger"]
            : mark->label() == u"Expiring" ? colors[u"signal"]
                                           : colors[u"ink"];
        EXPECT_EQ(mark->color(), expected) << mark->label().toStdString();
        shown.append(mark->label());
    }
    EXPECT_EQ(shown, (QStringList{"Short", "Short", "Even", "Conflict", "Expired", "Expiring", "Conflict"}));
    auto* framing = qobject_cast<QPushButton*>(test::findByName(view.get(), "rp-hours-t1"));
    ASSERT_TRUE(framing);
    EXPECT_EQ(framing->text(), QString::fromUtf8("Framing · Set hours"));
    EXPECT_EQ(qobject_cast<QPushButton*>(test::findByName(view.get(), "rp-hours-t2"))->text(),
              QString::fromUtf8("Tile · 7.5 h"));
}

TEST_F(ResourcePlanningViewTest, ReadOnlyPlansAndAnEmptyWeek) {
    QByteArray readOnly = kPlan;
    readOnly.replace(R"("can_edit": true)", R"("can_edit": "yes")");
    backend.on("GET", "/api/v1/resource-planning",
               QList<Answer>{Answer::rawJson(readOnly),
                             Answer::rawJson(R"({"data": {"from": "2026-03-09", "forecast": [], "people": [],
                                 "warnings": {"conflicts": [{"name": "x"}]}}})")});
    open();
    EXPECT_FALSE(test::findByName(view.get(), "rp-hours-t1"));
    EXPECT_TRUE(test::findByName(view.get(), "rp-task-t1"));
    view->shift(1);
    ASSERT_TRUE(test::waitUntil([&] { return !view->loading(); }, 5000));
    ASSERT_TRUE(test::waitUntil([&] { return test::findByName(view.get(), "rp-empty") != nullptr; }, 5000));
    EXPECT_FALSE(test::findByName(view.get(), "rp-warnings")) << "an empty week shows only its text";
    EXPECT_FALSE(test::findByText(view.get(), QStringLiteral("People")));
}

TEST_F(ResourcePlanningViewTest, WeeksStepByCalendarDaysAndTheNewestAnswerWins) {
    backend.on(
        "GET", "/api/v1/resource-planning",
        QList<Answer>{
            Answer::rawJson(R"({"data": {"from": "2025-12-29", "to": "2026-01-04"}})"),
            Answer::rawJson(R"({"data": {"from": "2026-01-05", "forecast": [{"crew_name": "Late"}]}})")
                .withDelay(600),
            Answer::rawJson(R"({"data": {"from": "2026-01-12", "forecast": [{"crew_name": "Second"}]}})")});
    open(QDate(2025, 12, 29));
    view->shift(1);
    view->shift(1);
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(view.get(), QStringLiteral("Second")) != nullptr; }, 5000));
    QTest::qWait(800);
    EXPECT_FALSE(test::findByText(view.get(), QStringLiteral("Late")))
        << "the older answer came last and is dropped";
    EXPECT_EQ(fromsAsked(), (QStringList{"2025-12-29", "2026-01-05", "2026-01-12"}));
    EXPECT_EQ(view->from(), QDate(2026, 1, 12));
}

TEST_F(ResourcePlanningViewTest, AFailedLoadOffersRetryAndAFailedSaveStays) {
    backend.on("GET", "/api/v1/resource-planning",
               QList<Answer>{Answer::rawJson(kPlan), Answer::error(500, QStringLiteral("down")),
                             Answer::rawJson(kPlan)});
    backend.on("PUT", "/api/v1/resource-planning/tasks/t1",
               QList<Answer>{Answer::rawJson(R"({"data": {}})"), Answer::error(422, QStringLiteral("No"))});
    open();
    edit = ResourcePlanningHoursDialog::Edit{};
    ASSERT_TRUE(test::click(test::findByName(view.get(), "rp-hours-t1")));
    ASSERT_TRUE(test::waitUntil([&] { return view->failed(); }, 5000)) << "the reload after saving fails";
    EXPECT_EQ(asked, QStringList{"Framing|0"});
    const auto saves = backend.requestsTo("PUT", "/api/v1/resource-planning/tasks/t1");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(Json::parse(saves[0].body.toStdString()), Json::parse(R"({"budgeted_hours": null})"));
    EXPECT_TRUE(test::findByText(view.get(), QStringLiteral("Could not load the labor plan.")));
    EXPECT_TRUE(test::findByName(view.get(), "rp-hours-t1")) << "the last plan stays below the message";
    ASSERT_TRUE(test::click(test::findByName(view.get(), "rp-retry")));
    ASSERT_TRUE(test::waitUntil([&] { return !view->loading() && !view->failed(); }, 5000));

    edit = ResourcePlanningHoursDialog::Edit{12.5};
    EXPECT_FALSE(
        test::taskFailure(view->editHours(JsonValue(Json::parse(R"({"id": "t1", "name": "Framing"})")))));
    EXPECT_EQ(
        Json::parse(backend.requestsTo("PUT", "/api/v1/resource-planning/tasks/t1")[1].body.toStdString()),
        Json::parse(R"({"budgeted_hours": 12.5})"));
    auto* saveError = test::findByName<QLabel>(view.get(), "rp-save-error");
    ASSERT_TRUE(saveError);
    EXPECT_TRUE(saveError->isVisible());
    EXPECT_EQ(saveError->text(), "Could not save the hours.");
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/resource-planning").size(), 3)
        << "a failed save reloads nothing";
    edit.reset();
    EXPECT_FALSE(test::taskFailure(view->editHours(JsonValue(Json::parse(R"({"id": "t1"})")))));
    EXPECT_EQ(asked.last(), "Set hours|0");
    EXPECT_EQ(backend.requestsTo("PUT", "/api/v1/resource-planning/tasks/t1").size(), 2)
        << "dismissed sends nothing";
}

TEST_F(ResourcePlanningViewTest, DayTilesStandInARowFromTheWideWidth) {
    for (const int width : {1099, 1100}) {
        open(QDate(2026, 3, 4), width);
        ASSERT_TRUE(test::waitUntil([&] { return view->wide() == (width >= 1100); }, 2000));
        QTest::qWait(50);
        QList<QWidget*> tiles;
        for (QWidget* tile : view->findChildren<QWidget*>("rp-day"))
            if (tile->isVisible()) tiles.append(tile);
        ASSERT_GE(tiles.size(), 2);
        const bool sideBySide = tiles[0]->geometry().top() == tiles[1]->geometry().top();
        EXPECT_EQ(sideBySide, width >= 1100) << width;
        view.reset();
    }
}

TEST(ScheduleModeBarTest, LaborModeWrapsFromSixHundredAndScrollsBelow) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    const QStringList modes{"Three-week lookahead", "Company calendar", "Crew board"};
    QList<int> pressed;
    {
        ScheduleModeBar bar(modes, 0, [&](int index) { pressed.append(index); });
        bar.show();
        EXPECT_FALSE(test::findByName(&bar, "schedule-mode-labor"));
        EXPECT_EQ(bar.findChildren<QPushButton*>().size(), 3);
    }
    for (const int width : {599, 600}) {
        QWidget host;
        auto* bar = new ScheduleModeBar(
            modes, 0, [&](int index) { pressed.append(index); },
            ResourcePlanningL10n::rp(*AppLocalizations::current(), "mode"), &host);
        host.resize(width, 200);
        bar->resize(width, 120);
        host.show();
        QTest::qWait(20);
        EXPECT_EQ(bar->wraps(), width >= 600);
        auto* labor = qobject_cast<QPushButton*>(test::findByName(bar, "schedule-mode-labor"));
        ASSERT_TRUE(labor);
        EXPECT_EQ(labor->text(), "Labor");
        EXPECT_GE(labor->minimumHeight(), 56);
        EXPECT_EQ(test::findByName(bar, "schedule-mode-row")->isVisible(), width < 600);
    }
    QWidget host;
    auto* bar = new ScheduleModeBar(
        modes, 0, [&](int index) { pressed.append(index); }, QStringLiteral("Labor"), &host);
    bar->resize(300, 120);
    host.resize(300, 200);
    host.show();
    QTest::qWait(20);
    pressed.clear();
    ASSERT_TRUE(test::click(test::findByName(bar, "schedule-mode-labor")));
    EXPECT_EQ(pressed, QList<int>{3});
    auto* row = test::findByName<QScrollArea>(bar, "schedule-mode-row");
    ASSERT_TRUE(test::waitUntil([&] { return row->horizontalScrollBar()->value() > 0; }, 2000))
        << "the pressed mode is brought toward the middle";

    bool entered = false;
    ResourcePlanningEntry entry([&] { entered = true; });
    entry.show();
    EXPECT_EQ(entry.text(), "Labor plan");
    EXPECT_EQ(entry.objectName(), "resource-planning-entry");
    ASSERT_TRUE(test::click(&entry));
    EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace hm
