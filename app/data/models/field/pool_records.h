#pragma once

#include <optional>

#include "data/models/map_record.h"

namespace hm {

// A pool-service visit with its readings and the chemistry plan the backend computed from them.
class PoolVisit : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString status() const { return text("status", QStringLiteral("in_progress")); }
    bool done() const { return status() == QLatin1String("completed"); }
    std::optional<QString> notes() const { return optText("notes"); }
    Json readings() const { return map("readings"); }
    std::optional<double> lsi() const { return real("lsi"); }
    Json plan() const { return map("plan"); }
    QStringList alerts() const;
    QList<Json> doses() const;
    std::optional<qint64> drainPercent() const;
    QList<Json> products() const { return list("products"); }
    OrderedTextMap<bool> checklist() const { return flagMap("checklist"); }
    QList<Json> photos() const { return list("photos"); }
};

// A pool on a technician's route.
class Pool : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    std::optional<QString> name() const { return optText("name"); }
    Json client() const { return map("client"); }
    QString clientName() const { return textIn("client", "name"); }
    QString address() const { return text("address"); }
    QString fullAddress() const { return joinedAddress(); }
    std::optional<QString> accessNotes() const { return optText("access_notes"); }
    std::optional<QString> photoUrl() const { return optText("photo_url"); }
    qint64 gallons() const { return truncInt("volume_gallons").value_or(0); }
    QString surface() const { return text("surface", QStringLiteral("plaster")); }
    QString sanitizer() const { return text("sanitizer", QStringLiteral("chlorine")); }
    QList<Json> equipment() const { return list("equipment"); }
    std::optional<Json> tech() const { return optMap("route_tech"); }
    std::optional<qint64> weekday() const { return truncInt("route_weekday"); }
    std::vector<PoolVisit> visits() const { return wrapped<PoolVisit>("visits"); }
    std::optional<PoolVisit> visit() const { return optWrapped<PoolVisit>("visit"); }
};

}  // namespace hm
