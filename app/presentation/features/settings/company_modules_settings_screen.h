#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/auth_company.h"
#include "data/models/company.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

class SaveButtonBar;
class ToggleSwitch;

// The company's switched-off areas: modules hidden from the menu and routes, job-detail cards hidden for
// everyone, and whether the menu hides from non-administrators what they may not open. Changes stay on
// the screen until Save; the backend decides whether the user may make them.
class CompanyModulesSettingsScreen : public QWidget {
public:
    static constexpr const char* kRestrictedMenuItems = "restricted_menu_items";

    struct Hooks {
        std::function<std::optional<AuthCompany>()> company{};
        // Stores the list as the company's "disabled_modules" and hands back the saved company.
        std::function<QCoro::Task<Company>(QString companyId, QStringList disabledModules)> save{};
        // Puts the saved company's modules into the session so menus, routes and cards follow at once.
        std::function<void(const Company& saved)> applySaved{};
    };

    explicit CompanyModulesSettingsScreen(Hooks hooks, QWidget* parent = nullptr);

    const QStringList& disabledKeys() const { return disabled_; }
    // A module or card key is on while it is not in the list; the restricted-items key the other way round.
    bool isOn(const QString& key) const;
    void setOn(const QString& key, bool on);
    void setQuery(const QString& text);
    // The module and card keys the search shows, in screen order.
    QStringList visibleKeys() const;
    bool saving() const { return saving_; }

    QCoro::Task<void> save();

    // The job-detail cards a company can hide, in screen order.
    static const QStringList& projectCards();
    static QString projectCardLabel(const QString& card);

private:
    void rebuildRows();
    QWidget* switchRow(const QString& key, const QString& title, const QString& subtitle = {});

    Hooks hooks_;
    QStringList disabled_;
    QString query_;
    bool saving_ = false;
    QLineEdit* search_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    SaveButtonBar* saveBar_ = nullptr;
};

}  // namespace hm
