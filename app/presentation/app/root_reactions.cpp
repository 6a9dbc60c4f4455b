#include "presentation/app/root_reactions.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "core/log/debug_console.h"
#include "core/network/email_unverified_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/services/session_tracking_service.h"
#include "core/services/windows_update_service.h"
#include "core/state/provider_container.h"
#include "core/utils/app_state_tracker.h"
#include "core/utils/maintenance_mode_manager.h"
#include "data/datasources/support_datasource.h"
#include "data/json/json.h"
#include "data/models/scheduling/clock_preference.h"
#include "data/models/user_settings.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/app/auto_error_tickets.h"
#include "presentation/common/dialogs/windows_update_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/location_tracking/location_tracker.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/color_text.h"

namespace hm {
namespace {

bool& updateCheckEnabled() {
    static bool enabled = true;
    return enabled;
}

AppThemeMode storedMode(const QString& theme) {
    if (theme == QLatin1String("light")) return AppThemeMode::light;
    if (theme == QLatin1String("dark")) return AppThemeMode::dark;
    return AppThemeMode::system;
}

std::optional<double> numberAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// The colour and scales of the theme the user saved on another machine.
QCoro::Task<> syncCustomTheme(std::shared_ptr<AppThemeNotifier> theme, Json custom) {
    if (!custom.is_object()) co_return;
    const auto primary = custom.find("primary_color");
    if (primary != custom.end() && primary->is_string()) {
        const std::optional<QString> text = QString::fromStdString(primary->get<std::string>());
        if (!text->isEmpty()) {
            if (const std::optional<QColor> colour = hexToColor(text)) co_await theme->setSeedColor(colour);
        }
    }
    if (const std::optional<double> scale = numberAt(custom, "font_scale"))
        co_await theme->setFontScale(*scale);
    if (const std::optional<double> scale = numberAt(custom, "padding_scale"))
        co_await theme->setPaddingScale(*scale);
    if (const std::optional<double> scale = numberAt(custom, "radius_scale"))
        co_await theme->setRadiusScale(*scale);
}

QCoro::Task<> applyAppearance(std::shared_ptr<AppThemeNotifier> theme, AppThemeMode current,
                              AppThemeMode mode, Json custom) {
    try {
        // A stored "system" never overrides what was chosen on this machine.
        if (mode != AppThemeMode::system && current != mode) co_await theme->setThemeMode(mode);
        co_await syncCustomTheme(theme, std::move(custom));
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Applying the saved appearance failed: ") +
                   QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> runTracking(std::shared_ptr<SessionTrackingService> service, bool start) {
    if (!service) co_return;
    try {
        if (start)
            co_await service->startSession();
        else
            co_await service->endSession();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Session tracking failed: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> sendTicket(std::shared_ptr<SupportDataSource> support, AutoErrorTicket ticket) {
    SupportTicketDetails details;
    details.stepsToReproduce =
        QStringLiteral("This error was captured automatically by the application while the user worked.");
    details.systemModule = ticket.systemModule;
    details.expectedBehavior = QStringLiteral("Request should return success");
    details.actualBehavior = ticket.actualBehavior;
    details.appContext = ticket.appContext;
    const TicketPriority priority =
        ticket.priority == QLatin1String("urgent") ? TicketPriority::urgent : TicketPriority::high;
    co_await support->createTicket(ticket.subject, ticket.description, TicketCategory::bugReport, priority,
                                   details);
}

// The application's look follows the theme state: light or dark (the platform's choice for "system"), with
// the chosen spacing and corner scales. Applying restyles every view, so it happens only on a real change.
void applyTheme(const ThemeState& theme) {
    bool dark = theme.mode == AppThemeMode::dark;
    if (theme.mode == AppThemeMode::system && QApplication::style())
        dark = QApplication::style()->standardPalette().color(QPalette::Window).lightness() < 128;
    const Brightness brightness = dark ? Brightness::dark : Brightness::light;
    const ThemeData& current = AppTheme::current();
    if (current.brightness == brightness && current.paddingScale == theme.paddingScale &&
        current.radius.scale == theme.radiusScale)
        return;
    AppTheme::apply(AppTheme::build(brightness, theme.paddingScale, theme.radiusScale));
}

}  // namespace

void RootReactions::setUpdateCheckEnabled(bool enabled) {
    updateCheckEnabled() = enabled;
}

RootReactions::RootReactions(state::ProviderContainer& container, Hooks hooks, QObject* parent)
    : QObject(parent), container_(container), hooks_(std::move(hooks)), startupFallback_(new QTimer(this)) {
    startupFallback_->setSingleShot(true);
    startupFallback_->setInterval(kStartupFallbackMs);
    connect(startupFallback_, &QTimer::timeout, this, &RootReactions::settleStartup);
    startupFallback_->start();

    std::weak_ptr<bool> alive = alive_;
    state::ProviderContainer* scope = &container_;
    tickets_ = new AutoErrorTickets(
        [scope](AutoErrorTicket ticket) {
            return sendTicket(scope->read(supportDataSourceProvider()), ticket);
        },
        this);
    tickets_->loadReportedKeys();
    UnexpectedErrorManager::setOnUnexpectedError([this, alive](const UnexpectedErrorContext& context) {
        if (alive.lock()) tickets_->report(context);
    });
    MaintenanceModeManager::setOnMaintenanceChanged([this, alive](bool on) {
        if (alive.lock() && hooks_.maintenanceChanged) hooks_.maintenanceChanged(on);
    });
    EmailUnverifiedManager::setOnEmailUnverified([this, alive](const std::optional<QString>& message) {
        if (!alive.lock() || emailPromptOpen_ || !hooks_.showEmailUnverified) return;
        if (hooks_.dialogParent && !hooks_.dialogParent()) return;
        emailPromptOpen_ = true;
        hooks_.showEmailUnverified(message.value_or(QString()), [this, alive] {
            if (alive.lock()) emailPromptOpen_ = false;
        });
    });

    themeWatch_ = container_.listen(
        appThemeProvider, [](const ThemeState& theme) { applyTheme(theme); }, true);
    authWatch_ = container_.listen(
        authProvider, [this](const signin::AuthState& auth) { onAuth(auth); }, true);
    settingsWatch_ = container_.listen(
        userSettingsProvider,
        [this](const state::AsyncValue<UserSettings>& settings) {
            if (const UserSettings* loaded = settings.valueOrNull();
                loaded && !settings.isLoading() && !settings.hasError())
                onSettings(*loaded);
        },
        true);
}

RootReactions::~RootReactions() {
    *alive_ = false;
    MaintenanceModeManager::setOnMaintenanceChanged(nullptr);
    EmailUnverifiedManager::setOnEmailUnverified(nullptr);
    UnexpectedErrorManager::setOnUnexpectedError(nullptr);
}

void RootReactions::onAuth(const signin::AuthState& auth) {
    if (auth.status != AuthStatus::initial && auth.status != AuthStatus::loading) settleStartup();
    if (auth.status == AuthStatus::authenticated) {
        if (!sessionActive_) setSessionActive(true);
        if (auth.sessionNotRemembered && !notRememberedTold_) tellSessionNotRemembered();
        // Settings already loaded for this user are applied rather than waiting for their next change; read
        // on the next turn, once the sign-in has reached the settings holder (before it, the holder still
        // has the signed-out defaults).
        QTimer::singleShot(0, this, [this] {
            const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
            if (const UserSettings* loaded = settings.valueOrNull();
                loaded && !settings.isLoading() && !settings.hasError())
                onSettings(*loaded);
        });
        return;
    }
    if (sessionActive_) setSessionActive(false);
    // The next user who signs in gets their own saved appearance.
    if (auth.status == AuthStatus::unauthenticated) appearanceApplied_ = false;
}

void RootReactions::tellSessionNotRemembered() {
    notRememberedTold_ = true;
    // On the next turn, once the signed-in view has replaced the sign-in page.
    QTimer::singleShot(0, this, [this] {
        QWidget* parent = hooks_.dialogParent ? hooks_.dialogParent() : nullptr;
        const QString text = uiText(&AppLocalizations::signInNotRemembered,
                                    "Signed in for this session only: the system's credential store did not "
                                    "save the sign-in, so you will need to sign in again next time.");
        SnackBarHelper::showWarning(parent, text, SnackBarHelper::readableFor(text));
    });
}

void RootReactions::onSettings(const UserSettings& settings) {
    ClockPreference::setFromTimeFormat(settings.timeFormat);
    if (appearanceApplied_) return;
    if (container_.read(authProvider).status != AuthStatus::authenticated) return;
    appearanceApplied_ = true;
    Json custom = settings.customTheme ? settings.customTheme->get() : Json();
    const AppThemeMode current = container_.read(appThemeProvider).mode;
    applyAppearance(container_.notifier(appThemeProvider), current, storedMode(settings.theme),
                    std::move(custom));
}

void RootReactions::setSessionActive(bool active) {
    sessionActive_ = active;
    runTracking(container_.read(sessionTrackingServiceProvider), active);
    shareLocation(active);
}

void RootReactions::shareLocation(bool on) {
    const auto tracker = container_.notifier(locationTrackerProvider);
    if (on)
        tracker->startSharing();
    else
        tracker->stopSharing();
}

void RootReactions::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        AppStateTracker::instance().markForeground();
        refreshAuthOnResume();
        if (sessionActive_) {
            runTracking(container_.read(sessionTrackingServiceProvider), true);
            shareLocation(true);
        }
    } else if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        AppStateTracker::instance().markBackground();
        if (sessionActive_) {
            runTracking(container_.read(sessionTrackingServiceProvider), false);
            shareLocation(false);
        }
    }
}

void RootReactions::watchWindow(QWidget* window) {
    if (!window || window == watchedWindow_) return;
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    windowMinimised_ = window->isMinimized();
    window->installEventFilter(this);
}

bool RootReactions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched == watchedWindow_) {
        const bool minimised = watchedWindow_->isMinimized();
        if (minimised != windowMinimised_) {
            windowMinimised_ = minimised;
            applicationStateChanged(minimised ? Qt::ApplicationHidden : Qt::ApplicationActive);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RootReactions::refreshAuthOnResume() {
    if (container_.read(authProvider).status != AuthStatus::authenticated) return;
    const QDateTime at = now();
    if (lastSilentRefresh_ && lastSilentRefresh_->secsTo(at) < kSilentRefreshGapSecs) return;
    lastSilentRefresh_ = at;
    container_.notifier(authProvider)->refreshUserSilently();
}

void RootReactions::settleStartup() {
    if (startupDone_) return;
    startupDone_ = true;
    startupFallback_->stop();
    if (hooks_.startupSettled) hooks_.startupSettled();
    QTimer::singleShot(kUpdateCheckDelayMs, this, &RootReactions::checkForUpdates);
}

void RootReactions::checkForUpdates() {
    if (updateCheckStarted_ || !updateCheckEnabled()) return;
    updateCheckStarted_ = true;
    [](RootReactions* self, std::shared_ptr<WindowsUpdateService> service,
       std::weak_ptr<bool> alive) -> QCoro::Task<> {
        try {
            const UpdateCheckResult result = co_await service->checkForUpdate();
            if (!alive.lock()) co_return;
            const auto* available = std::get_if<UpdateAvailable>(&result);
            QWidget* parent = self->hooks_.dialogParent ? self->hooks_.dialogParent() : nullptr;
            if (!available || !parent) co_return;
            const UpdateDialogBackend backend = UpdateDialogBackend::of(*service);
            co_await WindowsUpdateDialog::show(parent, available->info, backend, true);
        } catch (const std::exception& error) {
            debugPrint(QStringLiteral("Windows update check failed: ") + QString::fromUtf8(error.what()));
        }
    }(this, container_.notifier(windowsUpdateServiceProvider), alive_);
}

}  // namespace hm
