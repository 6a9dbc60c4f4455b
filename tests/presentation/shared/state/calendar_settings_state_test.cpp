#include "presentation/shared/state/calendar_settings_state.h"

#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kCalendar = QStringLiteral("/api/v1/companies/c1/settings/calendar");

// A full settings answer: the company's defaults with the two values the tests look at.
QByteArray calendarAnswer(int slot, bool photo) {
    Json data = CalendarSettings::defaultSettings().toJson();
    data["time_slot_duration"] = slot;
    data["require_clock_photo"] = photo;
    Json body = Json::object();
    body["success"] = true;
    body["data"] = data;
    return QByteArray::fromStdString(body.dump());
}

struct CalendarSettingsFixture : ::testing::Test {
    test::ClientFixture f;
    state::ProviderContainer container;
    state::AsyncNotifierProvider<CalendarSettingsNotifier> companyWide = calendarSettingsProvider(QString());
    std::shared_ptr<state::ProviderSubscription> watch;

    void SetUp() override {
        setCompanySettingsRepository(std::make_shared<SettingsRepository>(f.http));
        container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
        f.backend.on("GET", kCalendar, Answer::rawJson(calendarAnswer(45, true)));
        watch = std::make_shared<state::ProviderSubscription>(
            container.listen(companyWide, [](const state::AsyncValue<CalendarSettings>&) {}));
        ASSERT_TRUE(settled());
        ASSERT_NE(value().valueOrNull(), nullptr) << friendlyErrorMessage(value().error()).toStdString();
    }
    void TearDown() override {
        watch->close();
        setCompanySettingsRepository(nullptr);
    }
    state::AsyncValue<CalendarSettings> value() { return container.read(companyWide); }
    bool settled() {
        return test::waitUntil([this] { return !value().isLoading(); });
    }
};

TEST_F(CalendarSettingsFixture, WithoutACompanyTheDefaultsHoldAndNothingIsAsked) {
    f.backend.clearRequests();
    container.notifier(currentCompanyIdProvider)->setCompanyId(std::nullopt);
    ASSERT_TRUE(settled());
    ASSERT_NE(value().valueOrNull(), nullptr);
    EXPECT_EQ(*value().valueOrNull(), CalendarSettings::defaultSettings());
    auto notifier = container.notifier(companyWide);
    EXPECT_FALSE(test::taskFailure(notifier->save(CalendarSettings::defaultSettings())));
    EXPECT_FALSE(test::taskFailure(notifier->removeHoliday(QStringLiteral("2026-12-25"))));
    EXPECT_EQ(f.backend.requests().size(), 0);
}

TEST_F(CalendarSettingsFixture, AnAcceptedSavePublishesTheBackendsSettings) {
    ASSERT_EQ(value().valueOrNull()->timeSlotDuration, 45);
    f.backend.on("PUT", kCalendar, Answer::rawJson(calendarAnswer(60, false)));
    CalendarSettings changed = *value().valueOrNull();
    changed.requireClockPhoto = false;
    EXPECT_FALSE(test::taskFailure(container.notifier(companyWide)->save(changed)));
    EXPECT_EQ(value().valueOrNull()->timeSlotDuration, 60);
    EXPECT_FALSE(value().valueOrNull()->requireClockPhoto);
    EXPECT_FALSE(value().hasError());
}

// Every reader keeps the settings the company really has, and the caller learns that the save failed.
TEST_F(CalendarSettingsFixture, ARefusedSaveKeepsThePreviousSettingsAndReachesTheCaller) {
    const CalendarSettings before = *value().valueOrNull();
    std::vector<bool> photoFlagsHeard;
    auto heard = container.listen(companyWide, [&](const state::AsyncValue<CalendarSettings>& next) {
        if (const CalendarSettings* held = next.valueOrNull())
            photoFlagsHeard.push_back(held->requireClockPhoto);
    });
    f.backend.on("PUT", kCalendar, Answer::rawJson(R"({"message": "Not allowed"})", 403));
    CalendarSettings changed = before;
    changed.requireClockPhoto = false;
    const std::exception_ptr failure = test::taskFailure(container.notifier(companyWide)->save(changed));
    EXPECT_TRUE(test::isFailureOf<AppException>(failure));
    EXPECT_FALSE(value().isLoading());
    EXPECT_FALSE(value().hasError());
    EXPECT_EQ(*value().valueOrNull(), before);
    for (const bool flag : photoFlagsHeard) EXPECT_TRUE(flag);
    heard.close();
}

TEST_F(CalendarSettingsFixture, ARefusedHolidayReachesTheCallerWithoutAReload) {
    f.backend.clearRequests();
    f.backend.on("DELETE", kCalendar + QStringLiteral("/holidays/:date"),
                 Answer::rawJson(R"({"message": "no"})", 422));
    EXPECT_TRUE(
        test::taskFailure(container.notifier(companyWide)->removeHoliday(QStringLiteral("2026-12-25"))));
    EXPECT_EQ(f.backend.requestsTo("GET", kCalendar).size(), 0);
    EXPECT_EQ(value().valueOrNull()->timeSlotDuration, 45);

    f.backend.on("DELETE", kCalendar + QStringLiteral("/holidays/:date"), Answer::empty());
    EXPECT_FALSE(
        test::taskFailure(container.notifier(companyWide)->removeHoliday(QStringLiteral("2026-12-25"))));
    ASSERT_TRUE(test::waitUntil([&] { return f.backend.requestsTo("GET", kCalendar).size() == 1; }));
}

}  // namespace
}  // namespace hm
