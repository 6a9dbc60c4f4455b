#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The labor plan's texts, looked up by key ("title", "short", "set-hours", ...); the status keys are also
// the status values the plan comes with.
class ResourcePlanningL10n {
public:
    static QString rp(const AppLocalizations& l10n, const QString& key);
};

}  // namespace hm
