#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One of the company's automated e-mails, sent when a workflow event happens. Its writer gives only the
// members a user edits.
struct WorkflowEmailTemplate {
    QString id;
    QString name;
    QString slug;
    QString subject;
    QString bodyHtml;
    std::optional<QString> bodyText;
    QString triggerEvent;  // "quote_sent", "invoice_sent", "payment_received"...
    bool isActive = true;
    bool isSystem = false;  // a built-in template
    qint64 sortOrder = 0;
    std::optional<QString> replyToMode;  // "company", "sender" or "custom"
    std::optional<QString> replyToEmail;
    std::optional<DateTime> createdAt;

    static WorkflowEmailTemplate fromJson(const Json& json);
    Json toJson() const;
};

// A template as the job-stage automation settings offer it for choice.
struct WorkflowEmailTemplateOption {
    QString id;
    QString slug;
    QString name;
    QString triggerEvent;

    static WorkflowEmailTemplateOption fromJson(const Json& json);
};

}  // namespace hm
