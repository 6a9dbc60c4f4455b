#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

struct ImportBatchSummary {
    qint64 created = 0;
    qint64 updated = 0;

    static ImportBatchSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ImportBatchSummary&) const = default;
};

// One run of a data import in the company's import history.
struct ImportBatch {
    QString id;
    QString type;    // what was imported
    QString source;  // where it came from, such as "csv"
    std::optional<QString> label;
    QString status;  // "completed", or "reverted" once undone
    ImportBatchSummary summary;
    std::optional<QString> userName;
    std::optional<DateTime> revertedAt;
    std::optional<DateTime> createdAt;

    static ImportBatch fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ImportBatch&) const = default;
};

// The outcome of one import of device contacts.
struct ImportBatchResult {
    qint64 imported = 0;
    qint64 skipped = 0;
    qint64 merged = 0;
    QStringList errors;
};

// A business found by name in the business search. Two candidates are the same when their place ids
// are.
struct BusinessCandidate {
    QString placeId;
    std::optional<QString> name;
    std::optional<QString> formattedAddress;
    std::optional<double> rating;
    std::optional<qint64> userRatingsTotal;

    static BusinessCandidate fromJson(const Json& json);
    // "" without a rating; else "4.5", followed by " (120)" when the total is known.
    QString ratingDisplay() const;
    QString toString() const;
    bool operator==(const BusinessCandidate& other) const { return placeId == other.placeId; }
};

}  // namespace hm
