#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The job team panel's texts by key ("title", "switch", "save", ...) in the language of `l10n`.
class ProjectAccessL10n {
public:
    explicit ProjectAccessL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    QString pa(const QString& key) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
