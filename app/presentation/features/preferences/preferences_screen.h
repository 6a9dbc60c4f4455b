#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/user_type.h"

class QColor;
class QVBoxLayout;

namespace hm {

class AppThemeNotifier;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// Who is signed in, as far as the preferences need it.
struct PreferencesAccount {
    std::optional<UserType> type{};
    bool isAdmin = false;
    bool hasCompany = false;
};

// The signed-in user's own preferences: language, time zone and clock; currency, price typing, detail layout,
// units and rounding; notifications; the time clock; appearance; the account type. Every choice is sent at
// once and the screen shows what the backend kept.
class PreferencesScreen : public QWidget {
public:
    PreferencesScreen(state::ProviderContainer& container, std::function<PreferencesAccount()> account,
                      QWidget* parent = nullptr);
    ~PreferencesScreen() override;

    static constexpr int kWideLayout = 900;
    bool isTwoColumn() const { return twoColumn_; }
    bool isSaving() const { return saving_; }
    // Sends one change through the settings holder, with the saving flag set while it runs.
    QCoro::Task<> runSave(std::function<QCoro::Task<bool>()> action);

    // A radio list dialog; none when closed without a choice. Replaceable so tests can answer it.
    using Chooser = std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                                         const QList<std::pair<QString, QString>>& options,
                                                         const QString& selected)>;
    static void setChooser(Chooser chooser);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    QWidget* locationCard();
    QWidget* unitsCard();
    QWidget* notificationsCard();
    QWidget* timeClockCard();
    QWidget* appearanceCard();
    QWidget* accountCard();
    QWidget* accentBlock();
    void applyAccent(const QColor& chosen);
    void applyScale(QCoro::Task<> (AppThemeNotifier::*setter)(double), const char* key, double value);
    static QString presetLabel(const QString& id);
    void choose(const QString& title, const QList<std::pair<QString, QString>>& options,
                const QString& selected,
                std::function<std::function<QCoro::Task<bool>()>(const QString&)> action);

    state::ProviderContainer& container_;
    std::function<PreferencesAccount()> account_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> settingsWatch_;
    std::unique_ptr<state::ProviderSubscription> calendarWatch_;
    std::unique_ptr<state::ProviderSubscription> themeWatch_;
    std::unique_ptr<state::ProviderSubscription> dashboardWatch_;
    bool twoColumn_ = false;
    bool saving_ = false;
};

}  // namespace hm
