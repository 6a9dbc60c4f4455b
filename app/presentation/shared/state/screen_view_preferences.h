#pragma once

#include <QCoro/QCoroTask>
#include <QMap>

#include "core/state/notifier_provider.h"

class QWidget;

namespace hm {

enum class ListViewMode { cards, table };
enum class ListViewScreen {
    quotes,
    orders,
    invoices,
    payments,
    clients,
    accounts,
    inventory,
    suppliers,
    financial,
    commissions,
    requisitions,
    purchaseOrders,
};
enum class ProjectViewMode { kanban, list, table };

QString listViewScreenName(ListViewScreen screen);

struct ScreenViewPreferences {
    QMap<ListViewScreen, ListViewMode> listModes{};
    ProjectViewMode projectViewMode = ProjectViewMode::kanban;

    ListViewMode listModeFor(ListViewScreen screen, ListViewMode fallback) const {
        return listModes.value(screen, fallback);
    }
    bool operator==(const ScreenViewPreferences&) const = default;
};

// Per list screen: cards or table ("list_view_mode_<screen>"), and the jobs screen's board, list or
// table ("projects_view_mode").
class ScreenViewPreferencesNotifier : public state::Notifier<ScreenViewPreferences> {
public:
    ScreenViewPreferences build(state::Ref& ref) override;

    QCoro::Task<ListViewMode> setListMode(ListViewScreen screen, ListViewMode mode);
    QCoro::Task<ListViewMode> toggleListMode(ListViewScreen screen, ListViewMode current);
    QCoro::Task<> setProjectViewMode(ProjectViewMode mode);

    static constexpr const char* kListPrefix = "list_view_mode_";
    static constexpr const char* kProjectsKey = "projects_view_mode";

private:
    void load();
};

extern const state::NotifierProvider<ScreenViewPreferencesNotifier> screenViewPreferencesProvider;

// The screen's stored mode, else the width default: table from 600 logical pixels, cards below.
ListViewMode defaultListMode(int windowWidth);
ListViewMode watchListMode(state::ProviderContainer& container, const QWidget* context,
                           ListViewScreen screen);

}  // namespace hm
