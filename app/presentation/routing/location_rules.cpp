#include "presentation/routing/location_rules.h"

#include <QRegularExpression>
#include <QUrl>
#include <iterator>

namespace hm {
namespace {

const char* const kPublic[] = {
    "/",
    "/splash",
    "/auth/login",
    "/login",
    "/register",
    "/signup",
    "/sign-up",
    "/auth/callback",
    "/auth/social-callback",
    "/reset-password",
    "/email-verification",
    "/invite",
};

// Where links from outside may lead: the working screens and their detail pages. Forms that take money or
// permissions, the sign-in callbacks and the back-office screens are left out on purpose.
const char* const kDeepLinkAllowed[] = {
    "/today",           "/messages",        "/notifications", "/chat",
    "/daily-log",       "/projects",        "/quotes",        "/orders",
    "/invoices/detail", "/invoices",        "/payments",      "/calendar",
    "/job-schedule",    "/daily-routes",    "/tasks",         "/reminders",
    "/clients",         "/accounts",        "/suppliers",     "/time-clock",
    "/timesheets",      "/support-tickets", "/analytics",     "/settings",
    "/service-calls",   "/pools",           "/landscape",     "/safety",
    "/catalog",         "/company/team",
};

const char* const kDeepLinkBlocked[] = {
    "/payments/charge",          "/settings/backoffice",    "/settings/admin-users",
    "/settings/admin-companies", "/settings/admin-company", "/company/team/member-form",
    "/company/team/roles",
};

struct LegacyEntry {
    const char* oldPrefix;
    const char* newBase;
};

const LegacyEntry kLegacy[] = {
    {"/projects/", "/projects/detail"},
    {"/quotes/", "/quotes/detail"},
    {"/activities/", "/calendar/activity"},
    {"/invoices/", "/invoices/detail"},
};

bool matchesAny(const QString& path, const char* const* begin, const char* const* end) {
    for (auto it = begin; it != end; ++it) {
        if (LocationRules::underPrefix(path, QLatin1String(*it))) return true;
    }
    return false;
}

}  // namespace

bool LocationRules::underPrefix(const QString& path, const QString& prefix) {
    if (path == prefix) return true;
    if (prefix == QLatin1String("/")) return false;
    return path.startsWith(prefix.endsWith(QLatin1Char('/')) ? prefix : prefix + QLatin1Char('/'));
}

bool LocationRules::isPublic(const QString& path) {
    if (path == QLatin1String("/")) return true;
    return matchesAny(path, std::begin(kPublic) + 1, std::end(kPublic));
}

bool LocationRules::isInAppPath(const QString& location) {
    if (!location.startsWith(QLatin1Char('/')) || location.size() < 1) return false;
    if (location.size() > 1 && (location[1] == QLatin1Char('/') || location[1] == QLatin1Char('\\')))
        return false;
    for (const QChar c : location) {
        if (c.unicode() < 0x20 || c == QLatin1Char('\\')) return false;
    }
    const QUrl url(location, QUrl::StrictMode);
    return url.isValid() && url.scheme().isEmpty() && url.host().isEmpty();
}

QString LocationRules::resolveLegacyDetailUrl(const QString& location) {
    static const QRegularExpression idPattern(QStringLiteral(
        "^([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}|\\d+)$"));
    for (const LegacyEntry& entry : kLegacy) {
        const QLatin1String prefix(entry.oldPrefix);
        if (!location.startsWith(prefix)) continue;
        const QString rest = location.mid(prefix.size());
        const QString id = rest.section(QLatin1Char('?'), 0, 0);
        if (idPattern.match(id).hasMatch()) return QLatin1String(entry.newBase) + QLatin1Char('/') + rest;
    }
    return location;
}

bool LocationRules::deepLinkAllowed(const QString& path) {
    if (matchesAny(path, std::begin(kDeepLinkBlocked), std::end(kDeepLinkBlocked))) return false;
    return matchesAny(path, std::begin(kDeepLinkAllowed), std::end(kDeepLinkAllowed));
}

std::optional<QString> LocationRules::customSchemeTarget(const QString& host, const QString& path,
                                                         const QString& query) {
    QString target = QLatin1Char('/') + host;
    if (!path.isEmpty() && path != QLatin1String("/")) target += path;
    while (target.contains(QLatin1String("//"))) target.replace(QLatin1String("//"), QLatin1String("/"));
    if (target.size() > 1 && target.endsWith(QLatin1Char('/'))) target.chop(1);
    if (!deepLinkAllowed(target)) return std::nullopt;
    if (!query.isEmpty()) target += QLatin1Char('?') + query;
    if (!isInAppPath(target)) return std::nullopt;
    return target;
}

}  // namespace hm
