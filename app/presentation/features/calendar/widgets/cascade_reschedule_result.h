#pragma once

#include <QString>
#include <QStringList>

namespace hm {

// The user's answer to the cascade offer. "Keep as is" is always {false, "preserve_gaps", {}}.
struct CascadeRescheduleResult {
    bool apply = false;
    QString mode = QStringLiteral("preserve_gaps");
    QStringList includeConfirmedIds;
    bool operator==(const CascadeRescheduleResult&) const = default;
};

}  // namespace hm
