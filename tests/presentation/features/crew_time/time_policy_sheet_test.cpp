#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/network/backend_base_url.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/crew_time/time_policy_sheet.h"
#include "support/fake_backend.h"
#include "support/fake_clock.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class TimePolicySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        setBackendBaseUrl(backend.apiUrl());
        SnackBarHelper::setHooks({});
        backend.on("GET", "/api/v1/time-policy",
                   Answer::rawJson(R"({"data": {"geofence_enabled": true, "approval_required": false,
                       "overtime_state": "CA", "pto_hours_per_year": null}})"));
        backend.on(
            "GET", "/api/v1/holidays",
            Answer::rawJson(R"({"data": [{"id": "h1", "date": "2026-07-04", "name": "Independence Day"}]})"));
        container = std::make_unique<state::ProviderContainer>();
    }
    void TearDown() override {
        sheet.reset();
        container->dispose();
        setBackendBaseUrl(std::nullopt);
    }
    void open() {
        sheet = std::make_unique<TimePolicySheet>(*container, [this](QWidget*, QDate) { return picked; });
        host = SnackBarHost::install(sheet.get());
        sheet->resize(600, 900);
        sheet->show();
    }
    template <class T>
    T* named(const char* name) const {
        for (T* widget : sheet->findChildren<T*>(QString::fromLatin1(name)))
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    Json savedBody() const {
        const auto saves = backend.requestsTo("PUT", "/api/v1/time-policy");
        return saves.isEmpty() ? Json() : Json::parse(saves.last().body.toStdString());
    }

    test::FakeClock clock{QDateTime(QDate(2026, 5, 20), QTime(9, 0))};
    test::FakeBackend backend;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<TimePolicySheet> sheet;
    SnackBarHost* host = nullptr;
    std::optional<QDate> picked;
};

TEST_F(TimePolicySheetTest, LoadsTheStoredRulesAndSavesWhatTheFieldsRead) {
    backend.on("PUT", "/api/v1/time-policy", Answer::rawJson(R"({"data": {}})"));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return sheet->loaded(); }, 5000));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/holidays")[0].rawQuery, "year=2026");
    EXPECT_TRUE(named<QCheckBox>("tc-fence-switch")->isChecked());
    EXPECT_EQ(named<QLineEdit>("tc-radius")->text(), "150") << "a missing radius reads as 150";
    EXPECT_EQ(named<QLineEdit>("tc-state")->text(), "CA");
    EXPECT_EQ(named<QLineEdit>("tc-pto")->text(), "");
    EXPECT_TRUE(test::findByText(sheet.get(), QStringLiteral("Independence Day")));

    struct Case {
        const char* radius;
        const char* state;
        const char* pto;
        const char* body;
    };
    const Case cases[] = {
        {"", "ca", "80",
         R"({"geofence_enabled": false, "geofence_radius_m": 150, "approval_required": true,
             "overtime_state": "CA", "pto_hours_per_year": 80.0})"},
        {"wide", "  ", "", R"({"geofence_enabled": false, "geofence_radius_m": 150, "approval_required": true,
             "overtime_state": null, "pto_hours_per_year": null})"},
        {" 300 ", "tx", "12.5x", R"({"geofence_enabled": false, "geofence_radius_m": 300,
             "approval_required": true, "overtime_state": "TX", "pto_hours_per_year": null})"},
    };
    named<QCheckBox>("tc-fence-switch")->click();
    named<QCheckBox>("tc-approval-switch")->click();
    for (const Case& c : cases) {
        named<QLineEdit>("tc-radius")->setText(QString::fromLatin1(c.radius));
        named<QLineEdit>("tc-state")->setText(QString::fromLatin1(c.state));
        named<QLineEdit>("tc-pto")->setText(QString::fromLatin1(c.pto));
        EXPECT_FALSE(test::taskFailure(sheet->save()));
        EXPECT_EQ(savedBody(), Json::parse(c.body)) << c.radius << "|" << c.state << "|" << c.pto;
        EXPECT_EQ(host->current()->text, "Saved");
    }
    EXPECT_TRUE(sheet->isVisible()) << "saving keeps the sheet open";
}

TEST_F(TimePolicySheetTest, AFailedFirstLoadShowsTheFailureAndRetries) {
    backend.on("GET", "/api/v1/time-policy",
               QList<Answer>{Answer::error(422, QStringLiteral("Rules unavailable")),
                             Answer::rawJson(R"({"data": {"geofence_radius_m": 90}})")});
    open();
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(sheet.get(), QStringLiteral("Rules unavailable")) != nullptr; }, 5000));
    EXPECT_FALSE(sheet->loaded());
    ASSERT_TRUE(test::click(named<QPushButton>("tc-policy-retry")));
    ASSERT_TRUE(test::waitUntil([&] { return sheet->loaded(); }, 5000));
    EXPECT_EQ(named<QLineEdit>("tc-radius")->text(), "90");
}

TEST_F(TimePolicySheetTest, HolidaysNeedADateAndANameAndAReloadPutsBackTheStoredRules) {
    backend.on(
        "POST", "/api/v1/holidays",
        QList<Answer>{Answer::error(422, QStringLiteral("Date taken")), Answer::rawJson(R"({"data": {}})")});
    open();
    ASSERT_TRUE(test::waitUntil([&] { return sheet->loaded(); }, 5000));
    auto* date = named<QPushButton>("tc-holiday-date");
    EXPECT_EQ(date->text(), "From");
    named<QLineEdit>("tc-holiday-name")->setText(QStringLiteral("  Founders day "));
    EXPECT_FALSE(test::taskFailure(sheet->addHoliday()));
    picked = QDate(2027, 1, 2);
    ASSERT_TRUE(test::click(date));
    EXPECT_EQ(date->text(), "2027-01-02");
    named<QLineEdit>("tc-holiday-name")->setText(QStringLiteral("   "));
    EXPECT_FALSE(test::taskFailure(sheet->addHoliday()));
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/holidays").isEmpty()) << "no date, then a blank name";
    EXPECT_EQ(date->text(), "2027-01-02") << "the date stays chosen";

    named<QLineEdit>("tc-holiday-name")->setText(QStringLiteral("  Founders day "));
    EXPECT_FALSE(test::taskFailure(sheet->addHoliday()));
    EXPECT_EQ(host->current()->text, "Date taken");
    EXPECT_EQ(date->text(), "2027-01-02") << "a failed add keeps what was typed";
    EXPECT_EQ(named<QLineEdit>("tc-holiday-name")->text(), "  Founders day ");

    named<QCheckBox>("tc-fence-switch")->click();
    EXPECT_FALSE(test::taskFailure(sheet->addHoliday()));
    const auto adds = backend.requestsTo("POST", "/api/v1/holidays");
    ASSERT_EQ(adds.size(), 2);
    EXPECT_EQ(Json::parse(adds[1].body.toStdString()),
              Json::parse(R"({"date": "2027-01-02", "name": "Founders day"})"));
    EXPECT_EQ(date->text(), "From");
    EXPECT_EQ(named<QLineEdit>("tc-holiday-name")->text(), "");
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/time-policy").size(), 2);
    EXPECT_TRUE(named<QCheckBox>("tc-fence-switch")->isChecked()) << "the unsaved switch is put back";
}

TEST_F(TimePolicySheetTest, DeletingReloadsAndAFailedDeleteIsReported) {
    backend.on("DELETE", "/api/v1/holidays/h1",
               QList<Answer>{Answer::error(500, QStringLiteral("boom")), Answer::rawJson(R"({"data": {}})")});
    open();
    ASSERT_TRUE(test::waitUntil([&] { return sheet->loaded(); }, 5000));
    EXPECT_FALSE(test::taskFailure(sheet->deleteHoliday(QStringLiteral("h1"))));
    ASSERT_TRUE(host->current());
    EXPECT_FALSE(host->current()->text.isEmpty());
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/holidays").size(), 1);
    EXPECT_FALSE(test::taskFailure(sheet->deleteHoliday(QStringLiteral("h1"))));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/holidays").size(), 2);
}

}  // namespace
}  // namespace hm
