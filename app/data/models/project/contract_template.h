#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A contract template of the company; the writer gives the body of its create and update requests.
struct ContractTemplate {
    QString id;
    QString name;
    QString slug;
    QString bodyHtml;
    bool isActive = true;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;

    static ContractTemplate fromJson(const Json& json);
    Json toJson() const;
};

// The short form of a template, where one is picked.
struct ContractTemplateOption {
    QString id;
    QString slug;
    QString name;

    static ContractTemplateOption fromJson(const Json& json);
};

}  // namespace hm
