#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One text message the backend sent for the company.
class SmsLog {
public:
    QString id;
    QString recipientPhone;
    QString type;
    QString status;
    std::optional<QString> errorMessage;
    std::optional<DateTime> sentAt;
    DateTime createdAt;

    static SmsLog fromJson(const Json& json);
    // The English label of the type; unknown types show "SMS".
    QString typeLabel() const;
};

// A template of the company's automatic text messages.
class SmsTemplate {
public:
    QString id;
    QString name;
    QString slug;
    QString body;
    QString triggerEvent;
    bool isActive = true;
    bool isSystem = false;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;

    static SmsTemplate fromJson(const Json& json);
    // "name", "body", "trigger_event", "is_active", "sort_order".
    Json toJson() const;
};

}  // namespace hm
