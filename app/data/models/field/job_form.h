#pragma once

#include <optional>

#include "data/models/map_record.h"

namespace hm {

// A job's form or inspection, with its field definitions and the answers given so far.
class JobForm : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString name() const { return text("name"); }
    bool isInspection() const { return textIs("kind", "inspection"); }
    bool isDraft() const { return textIs("status", "draft"); }
    QList<Json> fields() const { return list("fields"); }
    Json answers() const { return map("answers"); }
    std::optional<QString> result() const { return optText("result"); }
    std::optional<QString> submittedBy() const { return optText("submitted_by"); }
    std::optional<QString> scheduledFor() const { return optText("scheduled_for"); }
    std::optional<Json> original() const { return optMap("original"); }
    // After a failed inspection, the re-inspection the backend opened; none unless "next" is an object.
    std::optional<JobForm> next() const;
};

// A label that is a text or a map from language code to text: the language's entry, else "en", else "".
QString formLabel(const Json& value, const QString& lang);

}  // namespace hm
