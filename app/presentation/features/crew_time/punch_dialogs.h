#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "data/models/scheduling/nearby_job.h"

class QWidget;

namespace hm {

// The job a punch belongs to; every field absent is the "no job" choice.
struct JobChoice {
    std::optional<QString> outsideReason;
    std::optional<QString> projectId;
    std::optional<QString> title;
    bool operator==(const JobChoice&) const = default;
};

// Ordered text fields of a punch ("injury", "injury_note", "project_id", ...).
using PunchFields = QList<QPair<QString, QString>>;

// The prompts a punch may need: which job, a one-line reason, and the end-of-shift injury question. The
// geofence only informs: the backend measured the distances, and a fenced job the device is outside of asks
// why, never refuses. Every way out that is not a choice (dismissed, calling view gone) gives none.
class PunchDialogs {
public:
    static QCoro::Task<std::optional<JobChoice>> pickJob(QWidget* context, QList<NearbyJob> jobs);
    static QCoro::Task<std::optional<QString>> askText(QWidget* context, QString hint, QString title,
                                                       QString draftKey = QStringLiteral("clock:injury"),
                                                       bool required = false);
    // `name`: the person asked about, none for the signed-in worker.
    static QCoro::Task<std::optional<PunchFields>> askInjury(QWidget* context,
                                                             std::optional<QString> name = std::nullopt);
};

}  // namespace hm
