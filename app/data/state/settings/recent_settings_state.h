#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"

namespace hm {

// The settings pages opened last on this computer, newest first, at most twelve, with a use count per page
// kept beside them. Settings tiles record the page they open; the settings hub shows and clears the list.
class RecentSettings : public state::AsyncNotifier<QStringList> {
public:
    QCoro::Task<QStringList> build(state::Ref& ref) override;

    QCoro::Task<> record(QString route);
    QCoro::Task<> clear();

    static constexpr int kMaxEntries = 12;
    static constexpr const char* kRoutesKey = "recent_settings_routes";
    static constexpr const char* kCountsKey = "recent_settings_counts";
};

extern const state::AsyncNotifierProvider<RecentSettings> recentSettingsProvider;

}  // namespace hm
