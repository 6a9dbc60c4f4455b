#include <gtest/gtest.h>

#include "core/state/provider.h"
#include "core/state/provider_container.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/detail_rows_layout.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

const state::Provider<bool>& clientRows() {
    static const state::Provider<bool> provider(
        [](state::Ref& ref) { return detailRowsLayoutFor(ref, DetailScreen::client); });
    return provider;
}

const state::Provider<bool>& projectRows() {
    static const state::Provider<bool> provider(
        [](state::Ref& ref) { return detailRowsLayoutFor(ref, DetailScreen::project); });
    return provider;
}

const state::Provider<bool>& activityRows() {
    static const state::Provider<bool> provider([](state::Ref& ref) { return detailRowsLayout(ref); });
    return provider;
}

UserSettings userWith(const QString& layout) {
    UserSettings settings;
    settings.detailLayout = layout;
    return settings;
}

CalendarSettings companyWith(std::optional<QString> layout, QStringList stacked) {
    CalendarSettings settings;
    settings.activityDetailLayout = std::move(layout);
    settings.stackedDetailScreens = std::move(stacked);
    return settings;
}

// Each step changes one of the two settings holders and expects the watching holders to follow.
TEST(DetailRowsLayoutState, FollowsBothSettingsHolders) {
    state::ProviderContainer container;
    std::vector<bool> heard;
    auto subscription = container.listen(clientRows(), [&](bool rows) { heard.push_back(rows); });
    auto user = container.notifier(userSettingsProvider);
    auto company = container.notifier(calendarSettingsProvider(QString()));

    const struct Step {
        const char* what;
        std::function<void()> change;
        bool client, project, activity;
    } steps[] = {
        {"nothing loaded yet", [] {}, false, false, false},
        {"company stacks only the client screen",
         [&] { company->setLoaded(companyWith(QStringLiteral("rows"), {QStringLiteral("client")})); }, true,
         false, false},
        {"user settings loaded with auto", [&] { user->setLoaded(userWith(QStringLiteral("auto"))); }, true,
         false, false},
        {"company stacks every screen", [&] { company->setLoaded(companyWith(QStringLiteral("rows"), {})); },
         true, true, true},
        {"user picks columns", [&] { user->setLoaded(userWith(QStringLiteral("columns"))); }, false, false,
         false},
        {"user picks rows while the company says columns",
         [&] {
             user->setLoaded(userWith(QStringLiteral("rows")));
             company->setLoaded(companyWith(QStringLiteral("columns"), {}));
         },
         true, true, true},
        {"user back to auto, company without a layout",
         [&] {
             user->setLoaded(userWith(QStringLiteral("auto")));
             company->setLoaded(companyWith(std::nullopt, {}));
         },
         false, false, false},
        {"company settings gone, user settings reloading",
         [&] {
             company->setState(state::AsyncValue<CalendarSettings>::loading());
             user->setState(state::AsyncValue<UserSettings>::loading());
         },
         false, false, false},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(container.read(clientRows()), step.client) << step.what;
        EXPECT_EQ(container.read(projectRows()), step.project) << step.what;
        EXPECT_EQ(container.read(activityRows()), step.activity) << step.what;
    }
    // The listened holder was rebuilt by the changes, not only read afresh.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace hm
