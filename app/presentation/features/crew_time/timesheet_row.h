#pragma once

#include <QList>
#include <QString>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One person's week as the timesheets answer gives it; every figure is the backend's, in minutes.
class TimesheetRow {
public:
    explicit TimesheetRow(JsonValue sheet) : sheet_(std::move(sheet)) {}

    qint64 userId() const;
    QString name() const;
    QList<JsonValue> days() const;
    // Whole minutes under "totals"; 0 when missing or null.
    qint64 total(const char* key) const;
    bool isApproved() const;
    // The approver's name, empty when none is given.
    QString approvedBy() const;
    qint64 openEntries() const;
    qint64 outsideFence() const;
    qint64 pendingReviews() const;
    // Open shifts and entries waiting for review stand in the way of approval; punches outside a fence
    // are only reported.
    bool isBlocked() const { return openEntries() >= 1 || pendingReviews() >= 1; }

    // 2550 minutes -> "42.50".
    static QString hours(qint64 minutes);
    // A day's minutes with one decimal: 450 -> "7.5".
    static QString dayHours(const Json& day);

private:
    JsonValue sheet_;
};

}  // namespace hm
