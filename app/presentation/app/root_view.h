#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/state/provider_subscription.h"
#include "presentation/common/overlays/maintenance_overlay.h"
#include "presentation/shared/shell/app_scaffold.h"

namespace hm {

class AppRouter;
class AuthSession;
class AutoSaveToastListener;
class FloatingActivityBubble;
class MessageBannerOverlay;
class RootReactions;
class RouterView;

// The root of the application's views: the routed page (feature screens inside the application frame on the
// shell's own navigator), kept in step with the router's location for the rail and the field bar, and the
// layers over every page: the "view as" strip above it, incoming-message banners, the activity stopwatches,
// auto-save messages and, while the backend is being updated, the maintenance cover.
class RootView : public QWidget {
public:
    explicit RootView(AuthSession& session, QWidget* parent = nullptr);
    ~RootView() override;

    AppRouter& appRouter() { return *router_; }
    AppScaffold* scaffold() const { return scaffold_; }
    MessageBannerOverlay* messageBanners() const { return banners_; }
    FloatingActivityBubble* activityBubbles() const { return bubbles_; }
    MaintenanceOverlay* maintenanceOverlay() const { return maintenance_; }
    RootReactions* reactions() const { return reactions_; }
    // Redraws the frame's labels, e.g. after the language changed.
    void syncShell();
    void setMaintenance(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void syncImpersonation();
    void bindGlobalShortcuts();

    AuthSession& session_;
    AppRouter* router_;
    RouterView* view_;
    QPointer<AppScaffold> scaffold_;
    QWidget* pageColumn_;
    QPointer<ImpersonationBanner> impersonation_;
    QString impersonatedName_;
    MessageBannerOverlay* banners_;
    FloatingActivityBubble* bubbles_;
    QPointer<MaintenanceOverlay> maintenance_;
    RootReactions* reactions_ = nullptr;
    AutoSaveToastListener* autoSave_ = nullptr;
    state::ProviderSubscription authWatch_;
    // The unread total of the message badges and the incoming-message banner.
    state::ProviderSubscription unreadWatch_;
    state::ProviderSubscription newMessageWatch_;
    int unreadCount_ = 0;
};

}  // namespace hm
