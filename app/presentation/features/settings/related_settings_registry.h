#pragma once

#include <QString>
#include <vector>

namespace hm {

class AppLocalizations;

// The places that carry a related-settings button.
enum class RelatedSettingsScreen {
    clients,
    accounts,
    projects,
    calendar,
    createActivity,
    financial,
    team,
    quotes,
    sendQuote,
    orders,
    invoices,
    payments,
    messages,
    mail,
    liveVisitors,
    priceLists,
    timeClock,
    paymentTerms,
    pricing,
    sendInvoice,
    inventory
};

enum class RelatedSettingPermission { always, editCompany };

// One settings page offered on a feature screen.
struct RelatedSetting {
    char16_t icon = 0;
    QString (*label)() = nullptr;  // read when the menu opens, in the current language
    QString route{};
    RelatedSettingPermission permission = RelatedSettingPermission::editCompany;
};

// The pages of a place, in menu order, that a user with or without the company-edit right may open.
std::vector<RelatedSetting> relatedSettingsFor(RelatedSettingsScreen screen, bool mayEditCompany);

}  // namespace hm
