#include "presentation/features/audit_log/audit_log_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/audit_log/audit_log_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerAuditLogScreens() {
    ScreenRegistry::add(QStringLiteral("AuditLogScreen"), [](const ScreenRequest&) {
        return new AuditLogScreen(*AppMain::container(), AuditLogScreen::Hooks{});
    });
}

}  // namespace hm
