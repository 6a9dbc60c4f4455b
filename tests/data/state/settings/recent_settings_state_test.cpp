#include "data/state/settings/recent_settings_state.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

class RecentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::resetForTesting(); }
    void TearDown() override { Preferences::resetForTesting(); }

    std::shared_ptr<RecentSettings> holder() {
        if (!watch_)
            watch_ = std::make_unique<state::ProviderSubscription>(
                container_.listen(recentSettingsProvider, [](const state::AsyncValue<QStringList>&) {}));
        return container_.notifier(recentSettingsProvider);
    }
    QStringList value() {
        const state::AsyncValue<QStringList> current = container_.read(recentSettingsProvider);
        return current.valueOrNull() ? *current.valueOrNull() : QStringList();
    }
    QStringList stored(const char* key) {
        Preferences::resetForTesting();
        return Preferences::instance()->value(QString::fromLatin1(key)).toStringList();
    }
    void record(const QString& route) { QCoro::waitFor(holder()->record(route)); }

    test::TempAppSupport support_;
    state::ProviderContainer container_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

TEST_F(RecentSettingsTest, NewestFirstWithoutDuplicatesAndCountsPerRoute) {
    record(QStringLiteral("/settings/a"));
    record(QStringLiteral("/settings/b"));
    record(QStringLiteral("/settings/a"));
    EXPECT_EQ(value(), (QStringList{QStringLiteral("/settings/a"), QStringLiteral("/settings/b")}));
    EXPECT_EQ(stored(RecentSettings::kRoutesKey), value());
    EXPECT_EQ(stored(RecentSettings::kCountsKey),
              (QStringList{QStringLiteral("/settings/a|2"), QStringLiteral("/settings/b|1")}));
}

TEST_F(RecentSettingsTest, TheThirteenthRouteDropsTheOldestAndItsCount) {
    for (int i = 1; i <= 13; ++i) record(QStringLiteral("/settings/%1").arg(i));
    const QStringList routes = value();
    ASSERT_EQ(routes.size(), RecentSettings::kMaxEntries);
    EXPECT_EQ(routes.first(), QStringLiteral("/settings/13"));
    EXPECT_FALSE(routes.contains(QStringLiteral("/settings/1")));
    const QStringList counts = stored(RecentSettings::kCountsKey);
    EXPECT_EQ(counts.size(), RecentSettings::kMaxEntries);
    EXPECT_FALSE(counts.contains(QStringLiteral("/settings/1|1")));
}

TEST_F(RecentSettingsTest, UnreadableCountsVanishAndAnEmptyRouteChangesNothing) {
    auto prefs = Preferences::instance();
    prefs->setValue(QString::fromLatin1(RecentSettings::kRoutesKey), QStringList{QStringLiteral("/x|y")});
    prefs->setValue(QString::fromLatin1(RecentSettings::kCountsKey),
                    QStringList{QStringLiteral("/x|y|4"), QStringLiteral("|3"), QStringLiteral("/z|many"),
                                QStringLiteral("nobar")});
    prefs->sync();
    record(QString());
    EXPECT_EQ(stored(RecentSettings::kCountsKey).size(), 4);

    record(QStringLiteral("/x|y"));
    EXPECT_EQ(stored(RecentSettings::kCountsKey), QStringList{QStringLiteral("/x|y|5")});
}

TEST_F(RecentSettingsTest, ClearSurvivesARestart) {
    record(QStringLiteral("/settings/a"));
    QCoro::waitFor(holder()->clear());
    EXPECT_TRUE(value().isEmpty());
    EXPECT_TRUE(stored(RecentSettings::kRoutesKey).isEmpty());
    EXPECT_TRUE(stored(RecentSettings::kCountsKey).isEmpty());
}

}  // namespace
}  // namespace hm
