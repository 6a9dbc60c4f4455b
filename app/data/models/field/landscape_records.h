#pragma once

#include <optional>

#include "data/models/map_record.h"

namespace hm {

// A landscape or snow visit of a property, read from the backend's map when asked.
class LsVisit : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString kind() const { return text("kind", QStringLiteral("maintenance")); }
    bool done() const { return textIs("status", "completed"); }
    std::optional<QString> notes() const { return optText("notes"); }
    Json property() const { return map("property"); }
    // The checklist comes with the visit's property.
    QList<Json> checklist() const;
    OrderedTextMap<bool> services() const { return flagMap("services"); }
    QList<Json> photos() const { return list("photos"); }
    QList<Json> extras() const { return list("extras"); }
    QList<Json> chemicals() const { return list("chemicals"); }
    Json snow() const { return map("snow"); }
    Json neighborNotice() const { return map("neighbor_notice"); }
    QList<Json> warnings() const { return list("warnings"); }
};

// A site that a landscape crew maintains.
class LsProperty : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    std::optional<QString> name() const { return optText("name"); }
    Json client() const { return map("client"); }
    QString clientName() const { return textIn("client", "name"); }
    QString address() const { return text("address"); }
    QString fullAddress() const { return joinedAddress(); }
    QString title() const;
    std::optional<QString> accessNotes() const { return optText("access_notes"); }
    std::optional<Json> crew() const { return optMap("crew"); }
    std::optional<QString> crewId() const;
    QString frequency() const { return text("frequency", QStringLiteral("weekly")); }
    std::optional<qint64> weekday() const { return truncInt("route_weekday"); }  // 1 Monday .. 7 Sunday
    QList<Json> services() const { return list("services"); }
    QList<Json> areas() const { return list("areas"); }
    QList<Json> contracts() const { return list("contracts"); }
    std::vector<LsVisit> visits() const { return wrapped<LsVisit>("visits"); }
    std::optional<LsVisit> visit() const {
        return optWrapped<LsVisit>("visit");
    }  // the visit of the route day
    std::optional<QString> movedFrom() const { return optText("moved_from"); }
};

}  // namespace hm
