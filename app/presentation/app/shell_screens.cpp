#include "presentation/app/shell_screens.h"

#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/features/client_form/client_form_screens.h"
#include "presentation/features/today/today_screen.h"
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
    registerClientFormScreens();
}

}  // namespace hm
