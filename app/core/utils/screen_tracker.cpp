#include "core/utils/screen_tracker.h"

namespace hm {
namespace {

enum class Test { StartsWith, Equals };

struct RouteName {
    const char16_t* path;
    Test test;
    const char16_t* name;  // nullptr: the route is known but keeps the previous name
};

// First match wins, so longer paths come before the prefixes that would swallow them.
constexpr RouteName kRoutes[] = {
    {u"/settings/calendar", Test::StartsWith, u"Calendar Settings"},
    {u"/settings/google-calendar", Test::StartsWith, u"Google Calendar"},
    {u"/settings/job-workflow", Test::StartsWith, u"Job Workflow"},
    {u"/settings/shop", Test::StartsWith, u"Shop Settings"},
    {u"/settings/quote-pdf", Test::StartsWith, u"Quote PDF Settings"},
    {u"/settings/email-template", Test::StartsWith, u"Email Templates"},
    {u"/settings/sms", Test::StartsWith, u"SMS Settings"},
    {u"/settings/facilities", Test::StartsWith, u"Facilities"},
    {u"/settings/kanban", Test::StartsWith, u"Kanban Setup"},
    {u"/settings/price-list", Test::StartsWith, u"Price Lists"},
    {u"/settings/payment-methods", Test::StartsWith, u"Payment Methods"},
    {u"/settings/payment-gateways", Test::StartsWith, u"Payment Gateways"},
    {u"/settings/tax-rates", Test::StartsWith, u"Tax Rates"},
    {u"/settings/client-portal", Test::StartsWith, u"Client Portal"},
    {u"/settings/drawing-line-styles", Test::StartsWith, u"Drawing Styles"},
    {u"/settings/delivery", Test::StartsWith, u"Delivery Settings"},
    {u"/settings/work-hours", Test::StartsWith, u"Work Hours"},
    {u"/settings/notifications", Test::StartsWith, u"Notification Settings"},
    {u"/settings/profile", Test::StartsWith, u"Profile"},
    {u"/settings/preferences", Test::StartsWith, u"Preferences"},
    {u"/settings/contract-templates", Test::StartsWith, u"Contracts"},
    {u"/settings/document-numbering", Test::StartsWith, u"Document Numbering"},
    {u"/settings/invoice", Test::StartsWith, u"Invoice Settings"},
    {u"/settings/trash", Test::StartsWith, u"Trash"},
    {u"/settings/api", Test::StartsWith, u"API Settings"},
    {u"/settings/backoffice", Test::StartsWith, u"Backoffice"},
    {u"/settings/admin", Test::StartsWith, u"Admin"},
    {u"/settings", Test::Equals, u"Settings"},
    {u"/auth", Test::StartsWith, nullptr},
    {u"/splash", Test::Equals, nullptr},
    {u"/search", Test::Equals, u"Marketplace"},
    {u"/catalog", Test::Equals, u"Catalog"},
    {u"/favorites", Test::Equals, u"Favorites"},
    {u"/messages", Test::Equals, u"Messages"},
    {u"/dashboard", Test::Equals, u"Dashboard"},
    {u"/notifications", Test::Equals, u"Notifications"},
    {u"/calendar/activity/edit", Test::StartsWith, u"Edit Activity"},
    {u"/calendar/activity", Test::StartsWith, u"Activity Details"},
    {u"/calendar/schedule", Test::StartsWith, u"Week Schedule"},
    {u"/calendar", Test::Equals, u"Calendar"},
    {u"/daily-routes", Test::StartsWith, u"Daily Routes"},
    {u"/best-day-route", Test::StartsWith, u"Best Day Route"},
    {u"/csv-import", Test::StartsWith, u"CSV Import"},
    {u"/clients/create", Test::StartsWith, u"New Client"},
    {u"/clients/edit", Test::StartsWith, u"Edit Client"},
    {u"/clients/detail", Test::StartsWith, u"Client Details"},
    {u"/clients", Test::Equals, u"Clients List"},
    {u"/projects/create", Test::StartsWith, u"New Project"},
    {u"/projects/edit", Test::StartsWith, u"Edit Project"},
    {u"/projects/detail", Test::StartsWith, u"Project Details"},
    {u"/projects/kanban", Test::StartsWith, u"Kanban"},
    {u"/projects/job-map", Test::StartsWith, u"Job Map"},
    {u"/projects", Test::Equals, u"Projects"},
    {u"/quotes/create", Test::StartsWith, u"New Estimate"},
    {u"/quotes/edit", Test::StartsWith, u"Edit Quote"},
    {u"/quotes/detail", Test::StartsWith, u"Quote Details"},
    {u"/quotes", Test::Equals, u"Quotes"},
    {u"/orders/detail", Test::StartsWith, u"Order Details"},
    {u"/orders", Test::Equals, u"Orders"},
    {u"/invoices/create", Test::StartsWith, u"New Invoice"},
    {u"/invoices/edit", Test::StartsWith, u"Edit Invoice"},
    {u"/invoices/detail", Test::StartsWith, u"Invoice Details"},
    {u"/invoices", Test::Equals, u"Invoices"},
    {u"/payment", Test::StartsWith, u"Payments"},
    {u"/commissions", Test::StartsWith, u"Commissions"},
    {u"/piece/create", Test::StartsWith, u"New Piece"},
    {u"/piece/edit", Test::StartsWith, u"Edit Piece"},
    {u"/piece/label", Test::StartsWith, u"Labels"},
    {u"/pieces", Test::Equals, u"Inventory"},
    {u"/piece-analytics", Test::StartsWith, u"Piece Analytics"},
    {u"/piece", Test::StartsWith, u"Piece Details"},
    {u"/inventory", Test::StartsWith, u"Inventory"},
    {u"/drawing", Test::StartsWith, u"Drawing"},
    {u"/materials", Test::Equals, u"Materials"},
    {u"/suppliers", Test::Equals, u"Suppliers"},
    {u"/edge-finishes", Test::Equals, u"Edge Finishes"},
    {u"/analytics", Test::StartsWith, u"Analytics"},
    {u"/financial-metrics", Test::StartsWith, u"Financial Metrics"},
    {u"/financial", Test::StartsWith, u"Financial"},
    {u"/company/team", Test::StartsWith, u"Team"},
    {u"/company", Test::StartsWith, u"Company"},
    {u"/quickbooks", Test::StartsWith, u"QuickBooks"},
    {u"/client-reviews", Test::StartsWith, u"Client Reviews"},
    {u"/reviews", Test::StartsWith, u"Reviews"},
    {u"/support-tickets", Test::StartsWith, u"Concierge"},
    {u"/tasks", Test::Equals, u"Tasks"},
    {u"/procurement", Test::StartsWith, u"Procurement"},
    {u"/products", Test::StartsWith, u"Products"},
    {u"/team-map", Test::Equals, u"Team Map"},
    {u"/time-clock", Test::StartsWith, u"Time Clock"},
    {u"/accounts", Test::StartsWith, u"Accounts"},
    {u"/changelog", Test::Equals, u"Changelog"},
};

}  // namespace

ScreenTracker& ScreenTracker::instance() {
    static ScreenTracker tracker;
    return tracker;
}

std::optional<QString> ScreenTracker::normalize(const QString& location) {
    QString path = location.section(QLatin1Char('?'), 0, 0);
    if (path.endsWith(QLatin1Char('/'))) path.chop(1);
    // The route travels with every request; a password-reset link's token must not travel with it.
    if (path.startsWith(QLatin1String("/reset-password/"))) return QStringLiteral("/reset-password");
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> ScreenTracker::mapRouteToScreen(const QString& location) {
    const std::optional<QString> path = normalize(location);
    if (!path) return std::nullopt;
    for (const RouteName& row : kRoutes) {
        const QStringView rowPath(row.path);
        const bool matches = row.test == Test::Equals ? *path == rowPath : path->startsWith(rowPath);
        if (!matches) continue;
        if (!row.name) return std::nullopt;
        return QString::fromUtf16(row.name);
    }
    return std::nullopt;
}

void ScreenTracker::updateFromRoute(const QString& location) {
    route_ = normalize(location);
    if (auto name = mapRouteToScreen(location)) screenName_ = std::move(name);
}

std::optional<QString> ScreenTracker::currentScreen() const {
    if (contextOverride_ && !contextOverride_->isEmpty()) return contextOverride_;
    return screenName_;
}

void ScreenTracker::setContextOverride(const std::optional<QString>& text) {
    const QString trimmed = text ? text->trimmed() : QString();
    if (trimmed.isEmpty()) {
        contextOverride_.reset();
    } else {
        contextOverride_ = trimmed;
    }
}

void ScreenTracker::reset() {
    *this = ScreenTracker();
}

void reportScreenContext(const std::optional<QString>& label) {
    ScreenTracker::instance().setContextOverride(label);
}

QString csvImportScreenLabel(const CsvImportLabelState& state) {
    QString type = state.typeDisplayName;
    if (state.typeIsUnknown) {
        type =
            state.hasPreview && !state.detectedType.isEmpty() ? state.detectedType : QStringLiteral("data");
    }
    const QString base = QStringLiteral("CSV Import — ") + type;
    if (!state.importing) {
        if (state.hasPreview) return base + QStringLiteral(" (column mapping)");
        if (!state.hasFile) return base;
        return base + QStringLiteral(" (file selected)");
    }
    if (state.totalRows < 1) return base + QStringLiteral(" (importing)");
    return base + QStringLiteral(" (importing %1 of %2)").arg(state.processedRows).arg(state.totalRows);
}

}  // namespace hm
