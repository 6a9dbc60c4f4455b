#include "presentation/shared/state/activity_colors_state.h"

#include <gtest/gtest.h>
#include <QCoro/QCoroTask>

#include "core/log/debug_console.h"
#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/common/selectors/activity_type_label.h"
#include "presentation/shared/state/company_settings_source.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using namespace activity_look;

const QString kColors = QStringLiteral("/api/v1/companies/c1/settings/activity-colors");

CompanyActivityType customType(const QString& key, const QString& icon) {
    CompanyActivityType type;
    type.key = key;
    type.name = QStringLiteral("Polishing");
    type.colorHex = QStringLiteral("#00FF00");
    type.iconName = icon;
    return type;
}

struct ActivityColorsFixture : ::testing::Test {
    test::ClientFixture f;
    state::ProviderContainer container;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches;
    QList<ActivityTypeColors> seen;

    void SetUp() override {
        setCompanySettingsRepository(std::make_shared<SettingsRepository>(f.http));
        CompanyActivityTypesNotifier::setLoader([](QString) -> QCoro::Task<QList<CompanyActivityType>> {
            co_return QList<CompanyActivityType>{
                customType(QStringLiteral("polish"), QStringLiteral("nope")),
                customType(QStringLiteral("install"), QStringLiteral("build"))};
        });
        container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
    }
    void start(const char* answer, int status = 200) {
        f.backend.on("GET", kColors, Answer::rawJson(answer, status));
        watches.push_back(std::make_unique<state::ProviderSubscription>(container.listen(
            activityTypeColorsProvider, [this](const ActivityTypeColors& colors) { seen.append(colors); })));
        watches.push_back(std::make_unique<state::ProviderSubscription>(
            container.listen(customActivityTypesByKeyProvider, [](const CustomActivityTypesByKey&) {})));
        ASSERT_TRUE(test::waitUntil([this] {
            return !container.read(activityColorsProvider).isLoading() &&
                   !container.read(companyActivityTypesProvider).isLoading();
        }));
    }
    void TearDown() override {
        for (auto& watch : watches) watch->close();
        CompanyActivityTypesNotifier::setLoader({});
        setCompanySettingsRepository(nullptr);
    }
    QRgb installColor() { return activityColor(container, ScheduledActivityType::install).rgba(); }
};

TEST_F(ActivityColorsFixture, StoredColoursPaintTheirTypeAndUnreadableOnesFallBack) {
    start(R"({"data": {"colors": {"install": "#1a2b3c", "template": "ABCDEF", "fabrication": "#abc",
              "repair": "red"}}})");
    EXPECT_EQ(installColor(), 0xFF1A2B3Cu);
    EXPECT_EQ(activityColor(container, ScheduledActivityType::template_).rgba(), 0xFFABCDEFu);
    for (const ScheduledActivityType type :
         {ScheduledActivityType::fabrication, ScheduledActivityType::repair})
        EXPECT_EQ(activityColor(container, type).rgba(), activityTypeLook(type).color);
}

TEST_F(ActivityColorsFixture, CustomTypesWinOnlyForTheCustomType) {
    start(R"({"data": {"colors": {}}})");
    // A built-in type with a custom key keeps its own look.
    const std::optional<QString> key = QStringLiteral("polish");
    EXPECT_FALSE(customActivityTypeFor(container, ScheduledActivityType::install, key));
    EXPECT_EQ(activityTypeLabelFor(container, ScheduledActivityType::install, key),
              activityTypeLabel(ScheduledActivityType::install));
    EXPECT_EQ(activityColorFor(container, ScheduledActivityType::custom, key).rgba(), 0xFF00FF00u);
    EXPECT_EQ(activityIconFor(container, ScheduledActivityType::custom, key), QStringLiteral("event"));
    EXPECT_EQ(activityTypeLabelFor(container, ScheduledActivityType::custom, key),
              QStringLiteral("Polishing"));

    // A key naming a custom type comes first; then the built-in names; then grey with the key as label.
    EXPECT_EQ(activityTypeChromeForKey(container, QStringLiteral("install")).icon, QStringLiteral("build"));
    const ActivityTypeChrome layout = activityTypeChromeForKey(container, QStringLiteral("layout"));
    EXPECT_EQ(layout.label, activityTypeLabel(ScheduledActivityType::layout));
    EXPECT_EQ(layout.color.rgba(), activityTypeLook(ScheduledActivityType::layout).color);
    const ActivityTypeChrome unknown = activityTypeChromeForKey(container, QStringLiteral("mystery"));
    EXPECT_EQ(unknown.color.rgba(), kUnknownTypeColor);
    EXPECT_EQ(unknown.icon, QStringLiteral("event"));
    EXPECT_EQ(unknown.label, QStringLiteral("mystery"));
}

TEST_F(ActivityColorsFixture, ARefusedSaveShowsTheNewColoursThenRollsBackAndHandsOverTheText) {
    start(R"({"data": {"colors": {"install": "#111111"}}})");
    f.backend.on("PUT", kColors, Answer::rawJson(R"({"message": "Backend unreachable"})", 503));
    seen.clear();
    auto notifier = container.notifier(activityColorsProvider);
    const std::map<QString, QString> installChange{{QStringLiteral("install"), QStringLiteral("#222222")}};
    const std::map<QString, QString> layoutChange{{QStringLiteral("layout"), QStringLiteral("#333333")}};
    const std::optional<QString> failure = QCoro::waitFor(notifier->saveColors(installChange));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.first().at(ScheduledActivityType::install).rgba(), 0xFF222222u);
    EXPECT_EQ(installColor(), 0xFF111111u);

    f.backend.on("PUT", kColors, Answer::rawJson(R"({"success": true})"));
    EXPECT_FALSE(QCoro::waitFor(notifier->saveColors(layoutChange)));
    const auto colors = container.read(activityColorsProvider).valueOrNull()->colors;
    EXPECT_EQ(colors.at(QStringLiteral("install")), QStringLiteral("#111111"));
    EXPECT_EQ(colors.at(QStringLiteral("layout")), QStringLiteral("#333333"));
}

TEST_F(ActivityColorsFixture, AFailedLoadLeavesEveryTypeItsOwnColourAndIsLogged) {
    QStringList lines;
    const auto previous = DebugConsole::setSink([&lines](const QString& line) { lines.append(line); });
    start(R"({"message": "Down"})", 500);
    DebugConsole::setSink(previous);
    EXPECT_TRUE(container.read(activityColorsProvider).hasError());
    EXPECT_EQ(installColor(), activityTypeLook(ScheduledActivityType::install).color);
    EXPECT_FALSE(lines.filter(QStringLiteral("🎨 ActivityColors: ERROR fetching: ")).isEmpty());
}

}  // namespace
}  // namespace hm
