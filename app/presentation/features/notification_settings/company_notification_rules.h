#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json.h"

namespace hm {

// One row of the team defaults: whether it is on and by which channels ("push", "email", "in_app").
struct NotificationRowRule {
    bool enabled = true;
    QStringList channels;
};

// A client message schedule: on or off, and on which days (relative to sending or to the due date).
struct ClientSchedule {
    bool enabled = true;
    QList<int> days;
};

// Reads the company's notification document, tolerating any missing or malformed part, and builds the
// partial documents a change sends; the whole document is never sent back.
class CompanyNotificationRules {
public:
    explicit CompanyNotificationRules(Json document);

    const Json& document() const;

    // `type` is "activity_assigned", "activity_completed" or "stage_changed"; none reads the deadline row.
    NotificationRowRule row(const std::optional<QString>& type) const;
    QList<int> daysBeforeDeadline() const;
    bool clientActivityReminders() const;
    // `key` is "client_quote_follow_ups" or "client_invoice_reminders".
    ClientSchedule clientSchedule(const QString& key) const;

    Json channelChange(const std::optional<QString>& type, const QString& channel, bool checked) const;
    Json deadlineDayToggle(int day) const;
    static Json clientActivityRemindersChange(bool on);
    static Json scheduleChange(const QString& key, bool enabled, QList<int> days);

    // Writes an accepted partial document into the held one: a type's rule replaces that type's entry,
    // anything else replaces the member.
    void apply(const Json& partial);

private:
    Json document_;
};

}  // namespace hm
