#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A template of install sign-offs.
struct InstallSignOffTemplate {
    QString id;
    QString companyId;
    QString name;
    QString slug;
    QString bodyHtml;
    std::optional<QStringList> availableVariables;
    bool isActive = true;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static InstallSignOffTemplate fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InstallSignOffTemplate&) const = default;
};

}  // namespace hm
