#include <gtest/gtest.h>

#include "support/qstring_printer.h"
#include "support/task_failure.h"
#include "support/temp_app_support.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <stdexcept>

#include "core/async/time_limit.h"
#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "core/utils/facility_scope_cache.h"
#include "core/utils/project_facility_preference_cache.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// A preferences store on a temporary file that fails its first `failures` openings with `error`.
class PreferencesStandIn {
public:
    PreferencesStandIn()
        : store(std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini")))) {}

    PreferencesGetter getter() {
        return [this]() -> QCoro::Task<std::shared_ptr<Preferences>> {
            ++openings;
            if (openings <= failures) throw std::runtime_error(error);
            co_return std::shared_ptr<Preferences>(store);
        };
    }

    test::TempAppSupport folder;
    std::shared_ptr<Preferences> store;
    int failures = 0;
    std::string error =
        "PathAccessException: lock failed (OS Error: The process cannot access the file because "
        "another process has locked a portion of the file, errno = 33)";
    int openings = 0;
};

class FacilityCachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FacilityScopeCache::resetForTesting();
        ProjectFacilityPreferenceCache::resetForTesting();
        FacilityScopeCache::setPrefsInstanceGetter(prefs.getter());
        ProjectFacilityPreferenceCache::setPrefsGetterForTesting(prefs.getter());
        previousSink = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override {
        DebugConsole::setSink(previousSink);
        FacilityScopeCache::resetForTesting();
        ProjectFacilityPreferenceCache::resetForTesting();
    }

    PreferencesStandIn prefs;
    QStringList lines;
    DebugConsole::Sink previousSink;
};

TEST_F(FacilityCachesTest, LoadReadsTheStoredFacilityOnceAndEmptyCountsAsNone) {
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-2"));
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), QStringLiteral("fac-2"));
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-3"));
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), QStringLiteral("fac-2"));
    EXPECT_EQ(prefs.openings, 1);

    FacilityScopeCache::resetForTesting();
    FacilityScopeCache::setPrefsInstanceGetter(prefs.getter());
    prefs.store->setValue(QStringLiteral("active_facility_id"), QString());
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), std::nullopt);
    EXPECT_TRUE(FacilityScopeCache::activeFacilityLoaded());
}

TEST_F(FacilityCachesTest, ALockThatOutlastsThreeAttemptsMeansNoActiveFacility) {
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-2"));
    prefs.failures = 3;
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), std::nullopt);
    EXPECT_EQ(prefs.openings, 3);
    EXPECT_TRUE(FacilityScopeCache::activeFacilityLoaded());
    EXPECT_EQ(FacilityScopeCache::activeFacilityId(), std::nullopt);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("⚠️ FacilityScopeCache.load fallback after preferences lock: ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("errno = 33)")));
}

TEST_F(FacilityCachesTest, AShortLockIsWaitedOut) {
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-2"));
    prefs.failures = 2;
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), QStringLiteral("fac-2"));
    EXPECT_EQ(prefs.openings, 3);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(FacilityCachesTest, OtherFailuresReachTheCallerAndLeaveTheCacheUnloaded) {
    prefs.failures = 1;
    prefs.error = "disk full";
    EXPECT_TRUE(test::failsWith<std::runtime_error>(FacilityScopeCache::load()));
    EXPECT_EQ(prefs.openings, 1);
    EXPECT_FALSE(FacilityScopeCache::activeFacilityLoaded());
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-9"));
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), QStringLiteral("fac-9"));
}

TEST_F(FacilityCachesTest, SetActiveFacilityHoldsInMemoryFirstAndPersists) {
    QCoro::waitFor(FacilityScopeCache::setActiveFacility(QStringLiteral("fac-4")));
    EXPECT_EQ(Preferences(prefs.folder.filePath(QStringLiteral("prefs.ini")))
                  .value(QStringLiteral("active_facility_id"))
                  .toString(),
              QStringLiteral("fac-4"));

    QCoro::waitFor(FacilityScopeCache::setActiveFacility(std::nullopt));
    EXPECT_FALSE(prefs.store->contains(QStringLiteral("active_facility_id")));

    // A locked file keeps the value in memory only, and the sign-out goes on.
    prefs.failures = prefs.openings + 3;
    QCoro::waitFor(FacilityScopeCache::setActiveFacility(QStringLiteral("fac-5")));
    EXPECT_EQ(FacilityScopeCache::activeFacilityId(), QStringLiteral("fac-5"));
    EXPECT_EQ(QCoro::waitFor(FacilityScopeCache::load()), QStringLiteral("fac-5"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("⚠️ FacilityScopeCache.setActiveFacility skipped persistence: ")));

    prefs.failures = prefs.openings + 1;
    prefs.error = "disk full";
    EXPECT_TRUE(test::failsWith<std::runtime_error>(FacilityScopeCache::setActiveFacility(std::nullopt)));
    EXPECT_EQ(FacilityScopeCache::activeFacilityId(), std::nullopt);
}

TEST_F(FacilityCachesTest, ASignOutDuringTheStartUpLoadIsNotUndone) {
    prefs.store->setValue(QStringLiteral("active_facility_id"), QStringLiteral("fac-old"));
    prefs.failures = 1;  // the load waits 75 ms before its second attempt
    auto loading = FacilityScopeCache::load();
    prefs.failures = 0;
    QCoro::waitFor(FacilityScopeCache::setActiveFacility(std::nullopt));
    EXPECT_EQ(QCoro::waitFor(std::move(loading)), std::nullopt);
    EXPECT_EQ(FacilityScopeCache::activeFacilityId(), std::nullopt);
}

TEST(FacilityScopeCacheRetry, LockLikeErrorsAndTimeOutsAreRetryable) {
    const struct {
        const char* text;
        bool retryable;
    } cases[] = {
        {"FileSystemException: Cannot open file, path = 'x' (OS Error: ..., errno = 33)", true},
        {"OS Error: 33", true},
        {"O processo não pode acessar o arquivo porque outro processo bloqueou parte do arquivo", true},
        {"The process cannot access the file because ANOTHER PROCESS HAS LOCKED a portion", true},
        {"Cannot access the file", true},
        {"errno = 32", false},
        {"disk full", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FacilityScopeCache::isRetryablePrefsInitError(std::runtime_error(c.text)), c.retryable)
            << c.text;
    }
    EXPECT_TRUE(FacilityScopeCache::isRetryablePrefsInitError(TimeoutException()));
    EXPECT_FALSE(FacilityScopeCache::isRetryablePrefsInitError(StoreError(QStringLiteral("cannot be read"))));
}

TEST(AwaitWithLimit, ATimeOutIsItsOwnErrorAndOtherFailuresPassUnchanged) {
    std::function<QCoro::Task<int>()> never = []() -> QCoro::Task<int> {
        co_await QCoro::sleepFor(10s);
        co_return 1;
    };
    EXPECT_TRUE(test::failsWith<TimeoutException>(awaitWithLimit(never, 20ms)));
    std::function<QCoro::Task<int>()> failing = []() -> QCoro::Task<int> {
        throw StoreError(QStringLiteral("locked"));
        co_return 1;
    };
    EXPECT_TRUE(test::failsWith<StoreError>(awaitWithLimit(failing, 1s)));
}

TEST_F(FacilityCachesTest, ProjectFacilityIsRememberedAndAnEmptyIdRemovesIt) {
    QCoro::waitFor(ProjectFacilityPreferenceCache::setLastFacility(QStringLiteral("fac-7")));
    EXPECT_EQ(prefs.store->value(QStringLiteral("last_project_facility_id")).toString(),
              QStringLiteral("fac-7"));
    ProjectFacilityPreferenceCache::resetForTesting();
    ProjectFacilityPreferenceCache::setPrefsGetterForTesting(prefs.getter());
    EXPECT_EQ(QCoro::waitFor(ProjectFacilityPreferenceCache::load()), QStringLiteral("fac-7"));

    QCoro::waitFor(ProjectFacilityPreferenceCache::setLastFacility(QString()));
    EXPECT_EQ(ProjectFacilityPreferenceCache::lastFacilityId(), std::nullopt);
    EXPECT_FALSE(prefs.store->contains(QStringLiteral("last_project_facility_id")));
}

TEST_F(FacilityCachesTest, ProjectFacilityFailuresAreLoggedNeverRaised) {
    prefs.failures = 100;
    prefs.error = "disk full";
    EXPECT_EQ(QCoro::waitFor(ProjectFacilityPreferenceCache::load()), std::nullopt);
    EXPECT_TRUE(ProjectFacilityPreferenceCache::lastFacilityLoaded());
    EXPECT_NO_THROW(QCoro::waitFor(ProjectFacilityPreferenceCache::setLastFacility(QStringLiteral("fac-1"))));
    EXPECT_EQ(ProjectFacilityPreferenceCache::lastFacilityId(), QStringLiteral("fac-1"));
    EXPECT_NO_THROW(QCoro::waitFor(ProjectFacilityPreferenceCache::clear()));
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("⚠️ ProjectFacilityPreferenceCache load timeout/error: disk full"),
                     QStringLiteral("⚠️ ProjectFacilityPreferenceCache save timeout/error: disk full"),
                     QStringLiteral("⚠️ ProjectFacilityPreferenceCache save timeout/error: disk full")}));
}

TEST_F(FacilityCachesTest, DefaultFacilityPrefersTheRememberedOneThenTheOldest) {
    const auto at = [](int year) { return DateTime::utc(year, 6, 1); };
    const FacilityOption north{QStringLiteral("north"), at(2021)};
    const FacilityOption south{QStringLiteral("south"), at(2019)};
    const FacilityOption undatedA{QStringLiteral("undated-a"), std::nullopt};
    const FacilityOption undatedB{QStringLiteral("undated-b"), std::nullopt};
    const FacilityOption sameAsSouth{QStringLiteral("same-as-south"), at(2019)};
    const struct {
        std::optional<QString> remembered;
        std::vector<FacilityOption> facilities;
        std::optional<QString> expected;
    } cases[] = {
        {std::nullopt, {}, std::nullopt},
        {QStringLiteral("north"), {}, std::nullopt},
        {QStringLiteral("north"), {south, north}, QStringLiteral("north")},
        {QStringLiteral("gone"), {north, south}, QStringLiteral("south")},
        {std::nullopt, {undatedA, undatedB}, QStringLiteral("undated-a")},
        {std::nullopt, {undatedA, north}, QStringLiteral("north")},
        {std::nullopt, {south, sameAsSouth}, QStringLiteral("south")},
        {std::nullopt, {sameAsSouth, south}, QStringLiteral("same-as-south")},
    };
    for (const auto& c : cases) {
        QCoro::waitFor(ProjectFacilityPreferenceCache::setLastFacility(c.remembered));
        EXPECT_EQ(ProjectFacilityPreferenceCache::resolveDefaultFacilityId(c.facilities), c.expected)
            << c.remembered.value_or(QStringLiteral("-")).toStdString() << " / " << c.facilities.size();
    }
}

}  // namespace
}  // namespace hm
