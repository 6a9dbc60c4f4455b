#pragma once

#include <QCoro/QCoroTask>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The local dashboard and side-menu preferences of this computer; nothing of it goes to the backend.
struct DashboardPreferences {
    // One colour for every side-menu item instead of each item's own.
    bool sidebarMonochrome = false;
    bool operator==(const DashboardPreferences&) const = default;
};

class DashboardPreferencesNotifier : public state::Notifier<DashboardPreferences> {
public:
    DashboardPreferences build(state::Ref& ref) override;
    // Stores the choice first; a failed write leaves the preference as it was and reaches the caller.
    QCoro::Task<> setSidebarMonochrome(bool monochrome);

    static constexpr const char* kSidebarMonochromeKey = "dashboard_sidebar_monochrome";
};

extern const state::NotifierProvider<DashboardPreferencesNotifier> dashboardPreferencesProvider;

}  // namespace hm
