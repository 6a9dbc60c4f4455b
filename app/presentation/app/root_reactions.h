#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/provider_subscription.h"

class QTimer;
class QWidget;

namespace hm {

class AutoErrorTickets;
namespace state {
class ProviderContainer;
}
namespace signin {
struct AuthState;
}
struct UserSettings;

// The process-wide reactions that need a live application view: the look of the theme state, the signed-in
// user's stored appearance
// applied once per sign-in, the session tracking while signed in, the silent user refresh when the window
// comes back (at most once a minute), maintenance mode, the unverified-e-mail prompt, and the self-update
// check a few seconds after the start-up cover is gone, the automatic tickets of unexpected server
// errors, and the sharing of the user's position with the team.
class RootReactions : public QObject {
public:
    struct Hooks {
        // Maintenance started (true) or ended (false).
        std::function<void(bool)> maintenanceChanged{};
        // Shows the unverified-e-mail prompt with the backend's text and returns once it is closed.
        std::function<void(const QString& message, std::function<void()> closed)> showEmailUnverified{};
        // Where dialogs open; none while no window is up.
        std::function<QWidget*()> dialogParent{};
        // The start-up cover can go: the sign-in check ended or took too long.
        std::function<void()> startupSettled{};
    };

    RootReactions(state::ProviderContainer& container, Hooks hooks, QObject* parent = nullptr);
    ~RootReactions() override;

    void applicationStateChanged(Qt::ApplicationState state);
    // Minimising the application's window counts as going to the background and restoring it as coming
    // back: the desktop keeps reporting a minimised application as merely inactive.
    void watchWindow(QWidget* window);

    bool sessionActive() const { return sessionActive_; }
    bool appearanceApplied() const { return appearanceApplied_; }
    bool startupDone() const { return startupDone_; }
    bool toldSessionNotRemembered() const { return notRememberedTold_; }
    bool updateCheckStarted() const { return updateCheckStarted_; }
    AutoErrorTickets* errorTickets() const { return tickets_; }

    // Test seams.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    static constexpr int kStartupFallbackMs = 12000;
    static constexpr int kUpdateCheckDelayMs = 3000;
    static constexpr qint64 kSilentRefreshGapSecs = 60;
    static void setUpdateCheckEnabled(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onAuth(const signin::AuthState& auth);
    void onSettings(const UserSettings& settings);
    // Said once per run: later sign-ins of the run are not remembered either.
    void tellSessionNotRemembered();
    void setSessionActive(bool active);
    // The position is shared with the team only while signed in and in the foreground.
    void shareLocation(bool on);
    void settleStartup();
    void checkForUpdates();
    void refreshAuthOnResume();
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTimeUtc(); }

    state::ProviderContainer& container_;
    Hooks hooks_;
    std::function<QDateTime()> clock_;
    state::ProviderSubscription themeWatch_;
    state::ProviderSubscription authWatch_;
    state::ProviderSubscription settingsWatch_;
    QTimer* startupFallback_;
    AutoErrorTickets* tickets_ = nullptr;
    bool startupDone_ = false;
    bool updateCheckStarted_ = false;
    bool appearanceApplied_ = false;
    bool sessionActive_ = false;
    bool emailPromptOpen_ = false;
    bool windowMinimised_ = false;
    QPointer<QWidget> watchedWindow_;
    bool notRememberedTold_ = false;
    std::optional<QDateTime> lastSilentRefresh_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
