#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/network/json_fwd.h"

namespace hm {

class AppLocalizations;

// One thing of the getting-started checklist and where it is done.
struct GettingStartedStep {
    QString title;
    bool done = false;
    QString route;
    std::optional<QString> subtitle;
};

// A flag of the status counts only as the JSON value true (a 1 or a "true" does not).
bool gsFlag(const Json& status, const char* key);
// `path` alone when `value` is null or missing, else `path?key=value` with the value's text form encoded.
QString gsStepRoute(const QString& path, const QString& key, const Json& value);
// "For <title>" for a title that is text and not blank; none otherwise.
std::optional<QString> gsEstimateSubtitle(const AppLocalizations& l10n, const Json& jobTitle);
// The checklist for a status, in order; `dailyLogEnabled` is the feature switch of the daily log.
QList<GettingStartedStep> gettingStartedSteps(const AppLocalizations& l10n, const Json& status,
                                              bool dailyLogEnabled);
// The messages page's way out of its empty state for an administrator whose first job is still missing.
std::optional<QString> messagesJobRoute(const std::optional<Json>& status, bool isAdmin);
// The same once the job exists and its estimate is still missing.
std::optional<QString> messagesEstimateRoute(const std::optional<Json>& status, bool isAdmin);

}  // namespace hm
