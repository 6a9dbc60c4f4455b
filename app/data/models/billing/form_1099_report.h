#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// One supplier's row of the yearly contractor tax-form report. Amounts are decimal texts.
struct Form1099Recipient {
    QString supplierId;
    QString name;
    std::optional<QString> legalName;   // the W-9 name, shown instead of `name` when present
    std::optional<QString> entityType;  // the W-9 entity key ("individual", "llc_c_corp"...)
    QString amount = QStringLiteral("0.00");
    bool meetsThreshold = false;
    bool exempt = false;
    bool needs1099 = false;
    QStringList missing;  // keys of the W-9 details still missing
    std::optional<QString> w9ReceivedAt;

    static Form1099Recipient fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Form1099Recipient&) const = default;
};

struct Form1099Report {
    qint64 year = 0;
    QString threshold = QStringLiteral("600.00");
    std::vector<Form1099Recipient> recipients;

    static Form1099Report fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Form1099Report&) const = default;
};

}  // namespace hm
