#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// One activity a stage would put on the calendar when a job enters it; edits replace it with a copy.
struct ActivityPreviewItem {
    QString source = QStringLiteral("legacy");  // "legacy" from the preview, "manual" added by hand
    QString title;
    QString activityType = QStringLiteral("appointment");
    qint64 daysFromNow = 1;
    QDateTime scheduledDate;      // local day, with the time of day when the activity has one
    std::optional<QString> time;  // "HH:mm" as the preview gave it
    std::optional<QString> assignedTo;
    QStringList participantIds;
    std::optional<QString> assignTo;
    QString initialStatus = QStringLiteral("unconfirmed");
    bool bumpEnabled = false;
    QString bumpCheckTime = QStringLiteral("03:00");
    qint64 bumpDays = 1;

    // A missing or unreadable "scheduled_date" fails the read.
    static ActivityPreviewItem fromJson(const Json& json);
    // One entry of this move's activity overrides.
    Json toOverrideJson() const;
    // One entry of a stage's "create_activity" action; days count from `today`.
    Json toConfigJson(const QDate& today) const;
    bool hasTime() const;
    bool operator==(const ActivityPreviewItem&) const = default;
};

}  // namespace hm
