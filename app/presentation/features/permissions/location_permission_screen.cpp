#include "presentation/features/permissions/location_permission_screen.h"

#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "core/services/permission_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/features/permissions/permission_next_page.h"
#include "presentation/features/permissions/permission_request_scaffold.h"

namespace hm {

LocationPermissionScreen::LocationPermissionScreen(std::shared_ptr<PermissionNotifier> permissions,
                                                   const AuthSession& session,
                                                   std::function<void(const QString&)> go, QWidget* parent)
    : QWidget(parent), permissions_(std::move(permissions)), session_(session), go_(std::move(go)) {
    const AppLocalizations& l10n = AppLocalizations::of();
    PermissionRequestContent content;
    content.icon = Glyph::locationOn;
    content.title = l10n.locationPermissionTitle();
    content.description = l10n.locationPermissionDescription();
    content.benefits = {{Glyph::nearMe, l10n.locationBenefit1()},
                        {Glyph::localShipping, l10n.locationBenefit2()},
                        {Glyph::map, l10n.locationBenefit3()}};
    content.privacyNote = l10n.locationPrivacyNote();
    page_ = new PermissionRequestScaffold(
        content, [this] { requestPermission(); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
}

LocationPermissionScreen::~LocationPermissionScreen() {
    *alive_ = false;
}

QCoro::Task<void> LocationPermissionScreen::requestPermission() {
    if (busy_) co_return;
    busy_ = true;
    page_->setLoading(true);
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<PermissionNotifier> permissions = permissions_;
    // Clears the busy state on every way out, a failure included, while the page is still there.
    const std::shared_ptr<void> settle(nullptr, [this, alive](void*) {
        if (!alive.lock()) return;
        busy_ = false;
        page_->setLoading(false);
    });
    if (!permissions->isLocationServiceEnabled()) {
        const AppLocalizations& l10n = AppLocalizations::of();
        ConfirmationOptions options;
        options.title = l10n.locationServicesDisabled();
        options.message = l10n.locationServicesDescription();
        options.confirmLabel = l10n.openSettings();
        options.cancelLabel = l10n.cancel();
        const std::optional<bool> answer = co_await ConfirmationDialog::show(this, options);
        if (answer == true) permissions->openLocationServiceSettings();
        co_return;
    }
    co_await permissions->requestLocationPermission();
    if (!alive.lock()) co_return;
    const QString next = permissionNextPage(session_.auth());
    if (go_) go_(next);
}

}  // namespace hm
