#include "presentation/app/shell_screens.h"

#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "core/state/provider_container.h"
#include "data/datasources/trash_datasource.h"
#include "presentation/app/app_main.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/features/preferences/preferences_screen.h"
#include "presentation/features/today/today_screen.h"
#include "presentation/features/trash/trash_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerShellScreens(AuthSession& session) {
    ScreenRegistry::add(QStringLiteral("SplashLoader"), [](const ScreenRequest&) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return page;
    });
    AuthSession* source = &session;
    ScreenRegistry::add(QStringLiteral("TodayScreen"), [source](const ScreenRequest&) {
        return new TodayScreen([source] {
            TodayData data;
            const AuthState& auth = source->auth();
            data.hasCompany = auth.user && auth.user->hasCompany;
            return data;
        });
    });
    ScreenRegistry::add(QStringLiteral("TrashScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        std::optional<TrashEntityType> initial;
        if (request.has(QStringLiteral("tab")))
            initial = static_cast<TrashEntityType>(request.args.value(QStringLiteral("tab")).toInt());
        return new TrashScreen(container->read(trashDatasourceProvider()), initial);
    });
    ScreenRegistry::add(QStringLiteral("PreferencesScreen"), [source](const ScreenRequest&) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new PreferencesScreen(*container, [source] {
            PreferencesAccount account;
            const AuthState& auth = source->auth();
            account.hasCompany = auth.user && auth.user->hasCompany;
            return account;
        });
    });
}

}  // namespace hm
