#include "presentation/features/permissions/notification_permission_screen.h"

#include <QVBoxLayout>
#include <exception>

#include "core/auth/auth_session.h"
#include "core/log/debug_console.h"
#include "core/services/permission_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/features/permissions/permission_next_page.h"
#include "presentation/features/permissions/permission_request_scaffold.h"

namespace hm {

NotificationPermissionScreen::NotificationPermissionScreen(std::shared_ptr<PermissionNotifier> permissions,
                                                           const AuthSession& session,
                                                           std::function<void(const QString&)> go,
                                                           QWidget* parent)
    : QWidget(parent), permissions_(std::move(permissions)), session_(session), go_(std::move(go)) {
    const AppLocalizations& l10n = AppLocalizations::of();
    PermissionRequestContent content;
    content.icon = Glyph::notifications;
    content.title = l10n.notificationPermissionTitle();
    content.description = l10n.notificationPermissionDescription();
    content.benefits = {{Glyph::chat, l10n.notificationBenefit1()},
                        {Glyph::localShipping, l10n.notificationBenefit2()},
                        {Glyph::newReleases, l10n.notificationBenefit3()}};
    content.privacyNote = l10n.notificationPrivacyNote();
    page_ = new PermissionRequestScaffold(
        content, [this] { requestPermission(); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
}

QCoro::Task<void> NotificationPermissionScreen::requestPermission() {
    debugPrint(QStringLiteral("🔔 NotificationPermissionScreen: Continue tapped"));
    // Taken now, so the user still moves on when the page goes away while the request runs.
    const std::function<void(const QString&)> go = go_;
    const AuthSession* session = &session_;
    const std::shared_ptr<PermissionNotifier> permissions = permissions_;
    try {
        co_await permissions->requestNotificationPermission();
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("🔔 NotificationPermissionScreen: request failed: ") +
                   QString::fromUtf8(e.what()));
    } catch (...) {
        debugPrint(QStringLiteral("🔔 NotificationPermissionScreen: request failed: unknown failure"));
    }
    const QString next = permissionNextPage(session->auth());
    debugPrint(QStringLiteral("🔔 NotificationPermissionScreen: navigating to ") + next);
    if (go) go(next);
}

}  // namespace hm
