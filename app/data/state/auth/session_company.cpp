#include "data/state/auth/session_company.h"

namespace hm {

AuthCompany sessionCompanyAfterSave(const Company& saved, const std::optional<AuthCompany>& current) {
    AuthCompany next;
    if (current) next = *current;  // keeps every session-only field, "country" and time-clock-only included
    next.id = saved.id;
    next.name = saved.name;
    next.tradeName = saved.tradeName;
    next.logo = saved.logo;
    next.dashboardLogoUrl = saved.dashboardLogoUrl;
    next.isVerified = saved.isVerified;
    next.defaultProjectDeadlineDays = saved.defaultProjectDeadlineDays;
    next.disabledModules =
        saved.disabledModules ? *saved.disabledModules : (current ? current->disabledModules : QStringList());
    next.businessHours = saved.businessHours;
    next.latitude = saved.latitude;
    next.longitude = saved.longitude;
    next.quoteNumberStart = saved.quoteNumberStart;
    next.orderNumberStart = saved.orderNumberStart;
    next.invoiceNumberStart = saved.invoiceNumberStart;
    next.paymentNumberStart = saved.paymentNumberStart;
    if (!current) {
        next.userRole = QStringLiteral("owner");
        next.userPermissions = std::map<QString, bool>{{QStringLiteral("manage_team"), true},
                                                       {QStringLiteral("edit_company"), true},
                                                       {QStringLiteral("delete_company"), true},
                                                       {QStringLiteral("view_analytics"), true},
                                                       {QStringLiteral("approve_quotes"), true}};
    }
    return next;
}

}  // namespace hm
