#include "presentation/shared/state/screen_view_preferences.h"

#include <QTimer>
#include <QWidget>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "presentation/shared/state/preference_write.h"

namespace hm {
namespace {

constexpr ListViewScreen kScreens[] = {
    ListViewScreen::quotes,      ListViewScreen::orders,       ListViewScreen::invoices,
    ListViewScreen::payments,    ListViewScreen::clients,      ListViewScreen::accounts,
    ListViewScreen::inventory,   ListViewScreen::suppliers,    ListViewScreen::financial,
    ListViewScreen::commissions, ListViewScreen::requisitions, ListViewScreen::purchaseOrders,
};

QString modeName(ListViewMode mode) {
    return mode == ListViewMode::table ? QStringLiteral("table") : QStringLiteral("cards");
}

QString projectModeName(ProjectViewMode mode) {
    switch (mode) {
        case ProjectViewMode::list:
            return QStringLiteral("list");
        case ProjectViewMode::table:
            return QStringLiteral("table");
        case ProjectViewMode::kanban:
            break;
    }
    return QStringLiteral("kanban");
}

}  // namespace

QString listViewScreenName(ListViewScreen screen) {
    static const char* const names[] = {"quotes",    "orders",      "invoices",     "payments",
                                        "clients",   "accounts",    "inventory",    "suppliers",
                                        "financial", "commissions", "requisitions", "purchaseOrders"};
    return QString::fromLatin1(names[static_cast<int>(screen)]);
}

const state::NotifierProvider<ScreenViewPreferencesNotifier> screenViewPreferencesProvider(
    state::ProviderOptions{QStringLiteral("screenViewPreferencesProvider"), false});

ScreenViewPreferences ScreenViewPreferencesNotifier::build(state::Ref& ref) {
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    QTimer::singleShot(0, [this, alive] {
        if (*alive) load();
    });
    return ScreenViewPreferences{};
}

void ScreenViewPreferencesNotifier::load() {
    try {
        auto prefs = Preferences::instance();
        ScreenViewPreferences next;
        for (ListViewScreen screen : kScreens) {
            const QString stored =
                prefs->value(QString::fromLatin1(kListPrefix) + listViewScreenName(screen)).toString();
            if (stored == u"table") next.listModes.insert(screen, ListViewMode::table);
            if (stored == u"cards") next.listModes.insert(screen, ListViewMode::cards);
        }
        const QString project = prefs->value(QString::fromLatin1(kProjectsKey)).toString();
        next.projectViewMode = project == u"list"    ? ProjectViewMode::list
                               : project == u"table" ? ProjectViewMode::table
                                                     : ProjectViewMode::kanban;
        setState(next);
    } catch (const StoreError& error) {
        debugPrint(QStringLiteral("View preferences unreadable: ") + error.message());
    }
}

QCoro::Task<ListViewMode> ScreenViewPreferencesNotifier::setListMode(ListViewScreen screen,
                                                                     ListViewMode mode) {
    writePreference(QString::fromLatin1(kListPrefix) + listViewScreenName(screen), modeName(mode));
    ScreenViewPreferences next = state();
    next.listModes.insert(screen, mode);
    setState(next);
    co_return mode;
}

QCoro::Task<ListViewMode> ScreenViewPreferencesNotifier::toggleListMode(ListViewScreen screen,
                                                                        ListViewMode current) {
    co_return co_await setListMode(
        screen, current == ListViewMode::cards ? ListViewMode::table : ListViewMode::cards);
}

QCoro::Task<> ScreenViewPreferencesNotifier::setProjectViewMode(ProjectViewMode mode) {
    writePreference(QString::fromLatin1(kProjectsKey), projectModeName(mode));
    ScreenViewPreferences next = state();
    next.projectViewMode = mode;
    setState(next);
    co_return;
}

ListViewMode defaultListMode(int windowWidth) {
    return windowWidth >= 600 ? ListViewMode::table : ListViewMode::cards;
}

ListViewMode watchListMode(state::ProviderContainer& container, const QWidget* context,
                           ListViewScreen screen) {
    const int width = context && context->window() ? context->window()->width() : 0;
    return container.read(screenViewPreferencesProvider).listModeFor(screen, defaultListMode(width));
}

}  // namespace hm
