#include "core/config/features.h"

#include <QSet>
#include <QStringList>
#include <optional>

namespace hm {
namespace {

#ifndef HM_FEATURES
#define HM_FEATURES                                                                                        \
    "daily_log,capture,schedule,job_money,integrations_v1,importer,safety,crew_v2,time_v2,punch_v2,forms," \
    "service,sms_v2,service_plans,catalog,pools,booking,options,offline_field,quickbooks_desktop,xero,"    \
    "construction_documents,rfi,drawings,subcontracts,tm_tickets,change_events,meetings,spec_book,"        \
    "field_records,job_forecast,prequalification,resource_planning,materials,analytics,ai_agents,"         \
    "project_access,sso,closeout,ai_connector,selections,procore_import,landscape"
#endif

QSet<QString> parse(const QString& list) {
    QSet<QString> names;
    for (const QString& piece : list.split(u',')) names.insert(piece.trimmed());
    return names;
}

std::optional<QSet<QString>>& overridden() {
    static std::optional<QSet<QString>> names;
    return names;
}

const QSet<QString>& names() {
    static const QSet<QString> delivered = parse(QStringLiteral(HM_FEATURES));
    return overridden() ? *overridden() : delivered;
}

}  // namespace

QString Features::deliveredList() {
    return QStringLiteral(HM_FEATURES);
}

bool Features::enabled(const QString& name) {
    const QSet<QString>& set = names();
    return set.contains(QStringLiteral("all")) || set.contains(name);
}

void Features::setListForTesting(const QString* list) {
    if (list)
        overridden() = parse(*list);
    else
        overridden().reset();
}

}  // namespace hm
