#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/auth_user.h"
#include "presentation/common/cards/settings_scope_chip.h"

namespace hm {

// What the signed-in user may see and change in the settings hub.
struct SettingsHubFlags {
    bool signedIn = false;
    bool hasCompany = false;
    QString companyName{};
    bool mayEditCompany = false;
    bool mayManageLeadSources = false;
    bool mayViewCalendar = false;
    bool mayExportPayroll = false;
    bool mayViewAccounting = false;
    bool companySetupPending = false;
    bool supportOffered = false;
    bool isAdmin = false;

    // The company pages are shown with a company, or locked while a contractor still has to set one up.
    bool showsCompanyArea() const { return hasCompany || companySetupPending; }

    static SettingsHubFlags of(const std::optional<AuthUser>& user);
};

// One page the hub offers: a tile of the browse view and an entry of the search catalogue. A page with a
// route is recorded among the recent settings when opened; one with an action is not.
struct SettingsEntry {
    char16_t icon = 0;
    QString title{};
    QString subtitle{};
    QString route{};
    std::function<void()> action{};
    bool enabled = true;
    QString keywords{};
    bool locked = false;
    std::optional<SettingsScope> scope{};  // a chip on the single tile whose scope differs from its group's

    SettingsEntry asLocked() const;
    // Plain substring test of the already lower-cased, trimmed query.
    bool matches(const QString& query) const;
};

// One titled panel of the browse view.
struct SettingsGroup {
    QString title{};
    char16_t icon = 0;
    std::optional<SettingsScope> scope{};
    bool companyArea = false;  // sits inside the lock of a pending company set-up
    std::vector<SettingsEntry> entries{};
};

// Where the hub's tiles lead; every hook may be left empty (then the tile does nothing).
struct SettingsHubActions {
    std::function<void(const QString& route)> push{};
    std::function<void(const QUrl& url)> openLink{};  // only after the platform says it can open it
    std::function<void()> switchCompany{};
    std::function<void()> openCompanySignIn{};
    std::function<void()> openAiAssistants{};
};

// The outside addresses the hub opens; settings of the build.
struct SettingsHubLinks {
    static QString siteUrl() { return QStringLiteral("https://hollowmere.com"); }
    static QString statusUrl() { return QStringLiteral("https://status.hollowmere.com"); }
    static QString contactEmail() { return QStringLiteral("support@hollowmere.com"); }
    // The help pages follow the interface language ("pt" and "es" have their own).
    static QUrl helpCenter(const QString& languageCode);
    static QUrl feedbackMail();
};

// The browse view: the "Account" group first, then the company area, "Support", "Legal" and "Admin", each
// present only for the users the flags allow.
std::vector<SettingsGroup> buildSettingsBrowseGroups(const SettingsHubFlags& flags,
                                                     const SettingsHubActions& actions);
// The flat search catalogue the search results and the recent section are drawn from.
std::vector<SettingsEntry> buildSettingsCatalogue(const SettingsHubFlags& flags,
                                                  const SettingsHubActions& actions);

QString normaliseSettingsQuery(const QString& text);
std::vector<SettingsEntry> searchSettingsCatalogue(const std::vector<SettingsEntry>& catalogue,
                                                   const QString& query);
// The newest recent routes the catalogue knows, at most six, newest first.
std::vector<SettingsEntry> recentSettingsEntries(const std::vector<SettingsEntry>& catalogue,
                                                 const QStringList& recentRoutes);

}  // namespace hm
