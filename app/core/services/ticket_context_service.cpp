#include "core/services/ticket_context_service.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

#include "core/network/secret_masking.h"
#include "core/time/clock.h"
#include "core/utils/app_info.h"

namespace hm {
namespace {

std::optional<TicketContextService::Context>& slot() {
    static std::optional<TicketContextService::Context> pending;
    return pending;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// One guarded step: a failure drops the rest of that step only.
template <typename Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

QString TicketContextService::breakpointFor(double width) {
    if (width >= 900) return QStringLiteral("desktop");
    if (width >= 600) return QStringLiteral("tablet");
    return QStringLiteral("mobile");
}

QString TicketContextService::inferModule(const QString& route) {
    static const std::pair<const char*, const char*> rows[] = {
        {"/drawing", "drawing_tool"},  {"/client", "crm"},
        {"/contact", "crm"},           {"/crm", "crm"},
        {"/calendar", "scheduling"},   {"/event", "scheduling"},
        {"/scheduling", "scheduling"}, {"/inventory", "inventory"},
        {"/material", "inventory"},    {"/portal", "client_portal"},
        {"/invoice", "invoicing"},     {"/quote", "invoicing"},
        {"/order", "invoicing"},       {"/marketplace", "marketplace"},
        {"/report", "reports"},        {"/setting", "settings"},
        {"/time-clock", "time_clock"}, {"/timeclock", "time_clock"},
        {"/ai", "ai_assistant"},
    };
    for (const auto& [fragment, module] : rows)
        if (route.contains(QLatin1String(fragment))) return QString::fromLatin1(module);
    return QStringLiteral("other");
}

void TicketContextService::capture(const QString& source, const std::optional<Context>& user,
                                   const std::optional<Context>& company, const TicketScreenContext& screen) {
    Context context = Context::object();
    const QDateTime now = Clock::instance().now();
    context["platform"] = "windows";
    context["captured_at"] = utf8(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs));
    context["capture_source"] = utf8(source);

    guarded([&] {
        if (!AppInfo::version().isEmpty()) context["app_version"] = utf8(AppInfo::fullVersion());
        const QVariantMap& device = AppInfo::device();
        if (!device.isEmpty())
            context["device"] =
                Context::parse(QJsonDocument::fromVariant(device).toJson(QJsonDocument::Compact));
    });
    guarded([&] {
        if (!screen.routerLocation) return;
        const QUrl location(screen.routerLocation());
        const QString route = location.path();
        context["route"] = utf8(maskSecretLocation(route));
        const QUrlQuery query(location);
        if (!query.isEmpty()) {
            Context parameters = Context::object();
            for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
                parameters[utf8(key)] = isSecretKey(key) ? std::string("***") : utf8(value);
            context["route_query"] = parameters;
        }
        context["inferred_module"] = utf8(inferModule(route));
    });
    guarded([&] {
        if (!screen.windowSize) return;
        const QSizeF size = screen.windowSize();
        context["screen_size"] =
            utf8(QStringLiteral("%1x%2").arg(qRound64(size.width())).arg(qRound64(size.height())));
        context["breakpoint"] = utf8(breakpointFor(size.width()));
    });
    guarded([&] {
        if (!screen.localeName) return;
        const QString locale = screen.localeName();
        if (!locale.isEmpty()) context["locale"] = utf8(locale);
    });
    guarded([&] {
        const QString zone = QString::fromLatin1(QTimeZone::systemTimeZoneId());
        const int offsetSecs = now.offsetFromUtc();
        context["timezone"] = utf8(zone.isEmpty() ? now.timeZoneAbbreviation() : zone);
        context["tz_offset_minutes"] = offsetSecs / 60;  // truncated towards zero
    });
    if (user && user->is_object() && !user->empty()) context["user"] = *user;
    if (company && company->is_object() && !company->empty()) context["company"] = *company;
    slot() = std::move(context);
}

const std::optional<TicketContextService::Context>& TicketContextService::pendingContext() {
    return slot();
}

std::optional<TicketContextService::Context> TicketContextService::takePendingContext() {
    auto taken = std::move(slot());
    slot().reset();
    return taken;
}

void TicketContextService::clearForTesting() {
    slot().reset();
}

}  // namespace hm
