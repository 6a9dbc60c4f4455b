#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A small defect near the end of a job: opened with a photo, fixed ("done") and verified by the office.
struct PunchItem {
    QString id;
    QString description;
    QString status = QStringLiteral("open");  // "open", "done" or "verified"
    std::optional<QString> location;
    std::optional<QString> trade;
    std::optional<QString> photoUrl;
    std::optional<QString> assigneeName;
    std::optional<QString> supplierId;
    std::optional<QString> supplierName;
    std::optional<DateTime> dueDate;
    bool clientVisible = false;
    std::optional<QString> fixPhotoUrl;
    std::optional<QString> fixNote;
    std::optional<QString> fixedByName;
    std::optional<QString> source;

    static PunchItem fromJson(const Json& json);

    bool isOpen() const { return status == QLatin1String("open"); }
    bool isDone() const { return status == QLatin1String("done"); }
    bool isVerified() const { return status == QLatin1String("verified"); }
    bool isFromClient() const { return source == QLatin1String("client_warranty"); }
    // Open and due before the local start of `now`'s day; an item due today is not overdue.
    bool isOverdue(const DateTime& now) const;
    bool operator==(const PunchItem&) const = default;
};

// The fields of a punch item being created or edited.
struct PunchDraft {
    QString description;
    std::optional<QString> location;
    std::optional<QString> trade;
    std::optional<QString> photoUrl;
    std::optional<QString> supplierId;
    std::optional<QDate> dueDate;
    std::optional<bool> clientVisible;

    // `v2` adds trade, subcontractor, due date and client visibility (the extended form).
    Json toJson(bool v2 = true) const;
};

}  // namespace hm
