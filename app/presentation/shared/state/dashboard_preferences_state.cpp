#include "presentation/shared/state/dashboard_preferences_state.h"

#include "core/storage/preferences.h"
#include "presentation/shared/state/preference_write.h"

namespace hm {

DashboardPreferences DashboardPreferencesNotifier::build(state::Ref&) {
    DashboardPreferences preferences;
    try {
        const QVariant stored = Preferences::instance()->value(QString::fromLatin1(kSidebarMonochromeKey));
        if (stored.isValid()) preferences.sidebarMonochrome = stored.toBool();
    } catch (...) {
        // An unreadable store keeps the coloured side menu.
    }
    return preferences;
}

QCoro::Task<> DashboardPreferencesNotifier::setSidebarMonochrome(bool monochrome) {
    if (state().sidebarMonochrome == monochrome) co_return;
    writePreference(QString::fromLatin1(kSidebarMonochromeKey), monochrome);
    DashboardPreferences next = state();
    next.sidebarMonochrome = monochrome;
    setState(next);
}

const state::NotifierProvider<DashboardPreferencesNotifier> dashboardPreferencesProvider(
    state::ProviderOptions{QStringLiteral("dashboardPreferencesProvider"), false});

}  // namespace hm
