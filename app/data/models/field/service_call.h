#pragma once

#include <optional>

#include "data/models/map_record.h"

namespace hm {

// A repair or maintenance call at a client's site, read from the backend's map when asked.
class ServiceCall : public MapRecord {
public:
    using MapRecord::MapRecord;

    QString id() const { return requiredText("id"); }
    QString number() const { return text("number"); }
    QString title() const { return text("title"); }
    std::optional<QString> description() const { return optText("description"); }
    QString status() const { return text("status", QStringLiteral("open")); }
    bool isClosed() const;
    QString priority() const { return text("priority", QStringLiteral("normal")); }
    Json client() const { return map("client"); }
    QString clientId() const { return textIn("client", "id"); }
    QString clientName() const { return textIn("client", "name"); }
    std::optional<QString> clientPhone() const { return optTextIn("client", "phone"); }
    QString address() const { return text("full_address"); }
    std::optional<Json> visit() const { return optMap("visit"); }
    // "09:00–11:00", the start alone without an end, "" without a visit or a start.
    QString window() const;
    std::optional<Json> invoice() const { return optMap("invoice"); }
    QList<Json> history() const { return list("history"); }
    std::optional<QString> projectId() const { return optText("project_id"); }
};

}  // namespace hm
