#include "presentation/app/root_view.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "core/state/provider_container.h"
#include "core/utils/maintenance_mode_manager.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/new_message_notifier.h"
#include "data/state/messaging/unread_count_state.h"
#include "l10n/app_localizations.h"
#include "presentation/app/app_main.h"
#include "presentation/app/root_reactions.h"
#include "presentation/app/shell_reminders.h"
#include "presentation/app/shell_screens.h"
#include "presentation/common/banners/message_banner_overlay.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/feedback/notification_chime.h"
#include "presentation/common/layout/app_glass_background.h"
#include "presentation/common/overlays/maintenance_overlay.h"
#include "presentation/features/activity_timer/floating_activity_bubble.h"
#include "presentation/features/messages/floating_new_chat_button.h"
#include "presentation/features/messages/floating_project_chat_host.h"
#include "presentation/router/router_view.h"
#include "presentation/routing/app_router.h"
#include "presentation/routing/route_not_found_screen.h"
#include "presentation/shared/notifications/message_notification_navigation.h"
#include "presentation/shared/shell/hm_field_bar.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/shortcuts/shortcuts_help_dialog.h"
#include "presentation/shell/hm_capture_button.h"
#include "presentation/shell/hm_door.h"

namespace hm {
namespace {

RailDoor railDoor(const HmDoor& door, const AppLocalizations& l10n) {
    RailDoor rail{door.key, door.label(l10n), door.icon, {}};
    for (const HmPage& page : door.pages) rail.pages.append({page.route, page.label(l10n), page.permission});
    return rail;
}

// Leaves "view as", which drops every holder of the viewed user, then opens `location`.
QCoro::Task<> stopViewingAs(QString location) {
    state::ProviderContainer* container = AppMain::container();
    if (!container) co_return;
    std::shared_ptr<AuthNotifier> holder = container->notifier(authProvider);
    co_await holder->stopImpersonation();
    navigateFromShell(location);
}

MessageBannerActions bannerActions() {
    MessageBannerActions actions;
    actions.dismissMessage = [] {
        if (state::ProviderContainer* container = AppMain::container())
            container->notifier(newMessageProvider)->dismissNotification();
    };
    actions.openMessage = [](const IncomingMessage& incoming) {
        MessageNotificationNavigation::navigateFromIncomingMessage(
            incoming.conversationId, incoming.message.isInternal, incoming.source);
    };
    actions.openNotification = [](const AppNotification& notification) {
        MessageNotificationNavigation::navigateFromNotification(notification);
    };
    return actions;
}

}  // namespace

RootView::RootView(AuthSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("RootView"));
    registerShellScreens(session);
    router_ = new AppRouter(
        session,
        [this](const router::RouterState&, QWidget* navigator) {
            scaffold_ = new AppScaffold(navigator);
            scaffold_->fieldBar()->setCaptureButton(new HmCaptureButton);
            if (state::ProviderContainer* container = AppMain::container())
                new ShellReminders(*container, scaffold_);
            return scaffold_.data();
        },
        this);
    router_->registerWithShell();
    view_ = new RouterView(router_->router(), [&session](const router::RouterState& state) {
        return new RouteNotFoundScreen(state, session.auth().signedIn());
    });

    // Inside out: the "view as" strip above the page, the page background, the floating chats, the message
    // banners, the activity stopwatches.
    pageColumn_ = new QWidget;
    auto* column = new QVBoxLayout(pageColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(view_, 1);
    QWidget* page = new AppGlassBackground(pageColumn_);
    // The popped-out job chat and the website live chat float above every page, under the banners.
    if (state::ProviderContainer* container = AppMain::container()) {
        page = new FloatingProjectChatHost(*container, page);
        page = new FloatingNewChatButton(*container, page);
    }
    banners_ = new MessageBannerOverlay(page, bannerActions());
    bubbles_ = new FloatingActivityBubble(banners_);
    bubbles_->onDetails = [](const ScheduledActivity& activity) {
        navigateFromShell(QStringLiteral("/calendar/activity/") + activity.id, true);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bubbles_);

    connect(&router_->router(), &router::Router::changed, this, &RootView::syncShell);
    syncShell();
    bindGlobalShortcuts();

    state::ProviderContainer* container = AppMain::container();
    if (!container) return;
    autoSave_ = new AutoSaveToastListener(*container, this);
    RootReactions::Hooks hooks;
    hooks.maintenanceChanged = [this](bool on) { setMaintenance(on); };
    hooks.dialogParent = [this]() -> QWidget* { return isVisible() ? window() : nullptr; };
    reactions_ = new RootReactions(*container, std::move(hooks), this);
    connect(qApp, &QGuiApplication::applicationStateChanged, reactions_,
            &RootReactions::applicationStateChanged);
    authWatch_ = container->listen(
        authProvider, [this](const signin::AuthState&) { syncImpersonation(); }, true);
    if (MaintenanceModeManager::isInMaintenance()) setMaintenance(true);
    NewMessageNotifier::setChime(&playNotificationChime);
    unreadWatch_ = container->listen(
        unreadCountProvider,
        [this](const state::AsyncValue<qint64>& count) {
            unreadCount_ = count.hasValue() ? int(count.value()) : 0;
            syncShell();
        },
        true);
    newMessageWatch_ = container->listen(
        newMessageProvider, [this](const NewMessageState& state) { banners_->showMessageState(state); },
        true);
}

RootView::~RootView() = default;

void RootView::bindGlobalShortcuts() {
    auto go = [](const char* location) {
        return [location] {
            if (shellTargetRouter().go) shellTargetRouter().go(QString::fromLatin1(location));
        };
    };
    ShortcutBindings::Actions actions{
        {ShortcutIntent::globalSearch,
         [] {
             const ShellRouter& router = shellTargetRouter();
             const std::optional<QString> path = router.currentPath ? router.currentPath() : std::nullopt;
             if (path == QStringLiteral("/global-search-results") || !router.push) return;
             router.push(QStringLiteral("/global-search-results?q="));
         }},
        {ShortcutIntent::navigateHome, go("/today")},
        {ShortcutIntent::navigateDashboard, go("/dashboard")},
        {ShortcutIntent::navigateMessages, go("/messages")},
        {ShortcutIntent::navigateSettings, go("/settings")},
        {ShortcutIntent::showShortcutsHelp, [this] { showShortcutsHelpDialog(this); }},
    };
    new ShortcutBindings(this, KeyboardShortcutsService::globalShortcuts(), std::move(actions),
                         Qt::WindowShortcut);
}

void RootView::syncImpersonation() {
    state::ProviderContainer* container = AppMain::container();
    const signin::AuthState auth = container ? container->read(authProvider) : signin::AuthState{};
    const QString name = auth.isImpersonating ? auth.impersonatedUserName.value_or(QString()) : QString();
    if (impersonation_ && (!auth.isImpersonating || name != impersonatedName_)) delete impersonation_;
    if (!auth.isImpersonating || impersonation_) return;
    impersonatedName_ = name;
    impersonation_ = new ImpersonationBanner(name);
    impersonation_->onStop = [] { stopViewingAs(QStringLiteral("/dashboard")); };
    impersonation_->onSwitchUser = [] { stopViewingAs(QStringLiteral("/settings/admin-users")); };
    static_cast<QVBoxLayout*>(pageColumn_->layout())->insertWidget(0, impersonation_);
}

void RootView::setMaintenance(bool on) {
    if (!on) {
        delete maintenance_;
        return;
    }
    if (maintenance_) return;
    // The cover lies over the current page without leaving it; when maintenance ends the page is usable
    // again where it was.
    maintenance_ = new MaintenanceOverlay(MaintenanceModeManager::maintenanceSince(),
                                          QDateTime::currentDateTimeUtc(), this);
    maintenance_->onTryAgain = [] { MaintenanceModeManager::dismiss(); };
    maintenance_->setGeometry(rect());
    maintenance_->show();
    maintenance_->raise();
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (maintenance_) maintenance_->setGeometry(rect());
}

void RootView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window that holds this view is known once it is shown.
    if (reactions_) reactions_->watchWindow(window());
}

void RootView::syncShell() {
    if (!scaffold_) return;
    const AppLocalizations& l10n = AppLocalizations::of();
    const QString path = router_->router().top().state.matchedLocation;
    const HmLocation location = hmLocate(path);
    RailState rail;
    for (const HmDoor& door : hmDoors()) rail.doors.append(railDoor(door, l10n));
    rail.settingsDoor = railDoor(hmSettingsDoor(), l10n);
    rail.locatedDoorKey = location.door->key;
    rail.locatedPageRoute = location.page ? location.page->route : QString();
    rail.unreadCount = unreadCount_;
    scaffold_->setRailState(rail);
    scaffold_->setFieldBarState({path, location.door->key, unreadCount_});
}

}  // namespace hm
