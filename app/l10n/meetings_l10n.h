#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The meetings' texts, looked up by key ("new", "type-oac", an action item's status, ...). A key the table
// lacks, such as a type or status the backend adds later, comes back as it is.
class MeetingsL10n {
public:
    static QString mt(const AppLocalizations& l10n, const QString& key);
};

}  // namespace hm
