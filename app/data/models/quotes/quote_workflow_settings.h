#pragma once

#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// A company's rules for the internal approval of quotes; a value made without arguments stands in when
// the company has none.
struct QuoteWorkflowSettings {
    bool approvalRequired = false;
    QStringList approverRoles = {QStringLiteral("owner"), QStringLiteral("admin")};
    std::optional<double> minAmountForApproval;
    QStringList notifyChannels = {QStringLiteral("push"), QStringLiteral("email")};
    std::optional<double> autoApproveBelow;
    bool autoCreateOrderOnAcceptance = false;

    static QuoteWorkflowSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteWorkflowSettings&) const = default;
};

}  // namespace hm
