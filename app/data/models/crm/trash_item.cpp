#include "data/models/crm/trash_item.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

// A text with something besides white space, kept as sent; otherwise none.
std::optional<QString> presentText(const JsonReader& r, std::string_view key) {
    auto text = r.optText(key);
    if (text && text->trimmed().isEmpty()) text.reset();
    return text;
}

std::optional<DateTime> trashDate(const JsonReader& r, std::string_view key) {
    r.expect(key, JsonReader::Kind::text);
    return r.lenientDate(key);
}

std::optional<TrashDeletedBy> readDeletedBy(const JsonReader& r) {
    const auto object = r.objectIfObject("deleted_by");
    if (!object) return std::nullopt;
    return TrashDeletedBy::fromJson(object->get());
}

}  // namespace

TrashDeletedBy TrashDeletedBy::fromJson(const Json& json) {
    const JsonReader r(json);
    TrashDeletedBy d;
    d.id = r.id("id");
    d.name = r.textOr("name", QString());
    return d;
}

TrashItem TrashItem::fromJson(const Json& json) {
    const JsonReader r(json);
    TrashItem t;
    t.id = r.id("id");
    t.type = r.textOr("type", QString());
    t.title = presentText(r, "title").value_or(QString(QChar(0x2014)));
    t.subtitle = presentText(r, "subtitle");
    t.thumbnailUrl = r.optText("thumbnail_url");
    t.deletedAt = trashDate(r, "deleted_at");
    t.deletedBy = readDeletedBy(r);
    return t;
}

}  // namespace hm
