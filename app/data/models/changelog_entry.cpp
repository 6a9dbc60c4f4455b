#include "data/models/changelog_entry.h"

#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {

ChangelogChange ChangelogChange::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expectRequired("description", JsonReader::Kind::object);
    const auto description = r.textMap("description");
    return {r.text("type"), {description.begin(), description.end()}};
}

ChangelogEntry ChangelogEntry::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expectRequired("title", JsonReader::Kind::object);
    r.expectRequired("changes", JsonReader::Kind::array);
    ChangelogEntry entry;
    entry.version = r.text("version");
    const QString dateText = r.text("date");
    entry.date = r.date("date");
    entry.hasTime = dateText.contains(u'T');
    const auto title = r.textMap("title");
    entry.title = {title.begin(), title.end()};
    entry.changes = r.listOf<ChangelogChange>("changes");
    return entry;
}

QString ChangelogEntry::localizedTitle(const QString& languageCode) const {
    if (auto it = title.find(languageCode); it != title.end()) return it->second;
    if (auto it = title.find(QStringLiteral("en")); it != title.end()) return it->second;
    return version;
}

}  // namespace hm
