#pragma once

#include <optional>

#include "core/time/date_time.h"
#include "data/models/map_record.h"

namespace hm {

// A toolbox talk: a short crew briefing before work, signed by each attendee.
class ToolboxTalk : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    std::optional<QString> projectId() const { return optText("project_id"); }
    std::optional<QString> job() const { return optText("job"); }
    QString date() const { return requiredText("date"); }
    QString title() const { return text("title"); }
    QString body() const { return text("body"); }
    QStringList keyPoints() const { return texts("key_points"); }
    QStringList questions() const { return texts("questions"); }
    QList<Json> attendees() const { return list("attendees"); }
    QString language() const { return text("language", QStringLiteral("en")); }
    bool isClosed() const { return textIs("status", "closed"); }
};

// What the new-talk sheet offers: library talks, today's work, jobs, people and the crew on the clock.
class TalkContext : public MapRecord {
public:
    using MapRecord::MapRecord;

    QList<Json> library() const { return list("library"); }
    QList<Json> activities() const { return list("activities"); }
    QList<Json> jobs() const { return list("jobs"); }
    QList<Json> team() const { return list("team"); }
    QList<Json> crew() const { return list("crew"); }
};

// An incident or injury report of the safety program.
class SafetyIncident : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString kind() const { return text("kind", QStringLiteral("injury")); }
    QString status() const { return text("status", QStringLiteral("open")); }
    std::optional<QString> description() const { return optText("description"); }
    std::optional<QString> injuredName() const { return optText("injured_name"); }
    // Required; local time.
    DateTime occurredAt() const;
    std::optional<qint64> caseNumber() const { return truncInt("case_number"); }
    bool recordable() const { return isTrue("recordable"); }
    bool fromClock() const { return isTrue("from_clock"); }
    QStringList photos() const { return texts("photos"); }
    QList<Json> actions() const { return list("actions"); }
    QList<Json> witnesses() const { return list("witnesses"); }
    QList<Json> jobs() const { return list("jobs"); }
    QList<Json> team() const { return list("team"); }
};

}  // namespace hm
