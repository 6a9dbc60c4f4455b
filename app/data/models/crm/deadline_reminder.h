#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

enum class ReminderType {
    deadlineApproaching,
    quoteExpiring,
    followUp,
    overdue,
    productionDeadline,
    designDeadline,
    installationReminder,
    measurementReminder,
};

template <>
struct EnumTraits<ReminderType> {
    static constexpr std::string_view typeName = "ReminderType";
    static constexpr std::array entries{
        EnumEntry<ReminderType>{ReminderType::deadlineApproaching, "deadlineApproaching",
                                "deadline_approaching", "reminderTypeDeadlineApproaching"},
        EnumEntry<ReminderType>{ReminderType::quoteExpiring, "quoteExpiring", "quote_expiring",
                                "reminderTypeQuoteExpiring"},
        EnumEntry<ReminderType>{ReminderType::followUp, "followUp", "follow_up", "reminderTypeFollowUp"},
        EnumEntry<ReminderType>{ReminderType::overdue, "overdue", "overdue", "reminderTypeOverdue"},
        EnumEntry<ReminderType>{ReminderType::productionDeadline, "productionDeadline", "production_deadline",
                                "reminderTypeProduction"},
        EnumEntry<ReminderType>{ReminderType::designDeadline, "designDeadline", "design_deadline",
                                "reminderTypeDesign"},
        EnumEntry<ReminderType>{ReminderType::installationReminder, "installationReminder",
                                "installation_reminder", "reminderTypeInstallation"},
        EnumEntry<ReminderType>{ReminderType::measurementReminder, "measurementReminder",
                                "measurement_reminder", "reminderTypeMeasurement"},
    };
};

enum class ReminderStatus { pending, sent, cancelled, failed };

template <>
struct EnumTraits<ReminderStatus> {
    static constexpr std::string_view typeName = "ReminderStatus";
    static constexpr std::array entries{
        EnumEntry<ReminderStatus>{ReminderStatus::pending, "pending", "pending", "pending"},
        EnumEntry<ReminderStatus>{ReminderStatus::sent, "sent", "sent", "poSent"},
        EnumEntry<ReminderStatus>{ReminderStatus::cancelled, "cancelled", "cancelled",
                                  "requisitionStatusCancelled"},
        EnumEntry<ReminderStatus>{ReminderStatus::failed, "failed", "failed", "reminderStatusFailed"},
    };
};

// The summary of the job or quote that a reminder is about.
struct ReminderRemindable {
    QString id;
    QString type;  // the kind of record as the backend names it
    std::optional<QString> title;
    std::optional<QString> number;
    std::optional<QString> clientName;
    std::optional<QString> stage;
    std::optional<QString> status;
    std::optional<DateTime> deadline;
    std::optional<DateTime> validUntil;  // a quote's expiry date
    std::optional<double> total;

    static ReminderRemindable fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReminderRemindable&) const = default;
};

// A notice the backend sends a user on a set day about a job or a quote. Without channels it goes out
// by push and in the app; an empty list of channels stays empty.
struct DeadlineReminder {
    QString id;
    QString companyId;
    QString remindableType;
    QString remindableId;
    ReminderType type = ReminderType::deadlineApproaching;
    std::optional<QString> typeLabel;
    DateTime remindDate;
    std::optional<QString> remindTime;  // the time of day as the backend writes it
    ReminderStatus status = ReminderStatus::pending;
    QString title;
    QString message;
    QStringList channels = defaultChannels();
    std::optional<qint64> userId;
    std::optional<DateTime> sentAt;
    std::optional<QString> errorMessage;
    bool isRecurring = false;
    std::optional<QString> recurrenceRule;  // kept as sent, not interpreted
    std::optional<DateTime> recurrenceEndDate;
    std::optional<JsonValue> metadata;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<ReminderRemindable> remindable;

    static DeadlineReminder fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DeadlineReminder&) const = default;

    // "push" and "in_app", in that order.
    static QStringList defaultChannels();
};

}  // namespace hm
