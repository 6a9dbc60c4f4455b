#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;

// The crew-time texts that pick their wording from a value (a code, an optional accuracy, a skipped count);
// the plain getters ("tc...") are AppLocalizations' own.
class TimeL10n {
public:
    static QString tcAway(const AppLocalizations& l10n, int distance, std::optional<int> accuracy);
    static QString tcInside(const AppLocalizations& l10n, int distance, std::optional<int> accuracy);
    static QString tcCrewDone(const AppLocalizations& l10n, int done, int skipped);
    // "sick", "unpaid"; anything else reads as PTO.
    static QString tcType(const AppLocalizations& l10n, const QString& type);
    // "approved", "denied"; anything else reads as pending.
    static QString tcStatus(const AppLocalizations& l10n, const QString& status);
    // A crew member's punch state: "checked_in", "on_break"; anything else reads as off.
    static QString tcCrewStatus(const AppLocalizations& l10n, const QString& status);
    // "CA" has California's daily and weekly rule; any other state or none the federal weekly one.
    static QString tcOvertimeRule(const AppLocalizations& l10n, const std::optional<QString>& state);
};

}  // namespace hm
