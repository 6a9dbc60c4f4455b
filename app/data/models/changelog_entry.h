#pragma once

#include <QString>
#include <map>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One change of a release in the program's own changelog: its kind and its text by language code.
struct ChangelogChange {
    QString type;
    std::map<QString, QString> description;

    static ChangelogChange fromJson(const Json& json);
    bool operator==(const ChangelogChange&) const = default;
};

// One release of the changelog.
struct ChangelogEntry {
    QString version;
    DateTime date;
    bool hasTime = false;  // the date text carried a time ("T")
    std::map<QString, QString> title;
    std::vector<ChangelogChange> changes;

    static ChangelogEntry fromJson(const Json& json);
    // The title in the locale's language, else English, else the version.
    QString localizedTitle(const QString& languageCode) const;
    bool operator==(const ChangelogEntry&) const = default;
};

}  // namespace hm
