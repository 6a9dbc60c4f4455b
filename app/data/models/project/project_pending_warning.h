#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/project/project_summary.h"

namespace hm {

// A project's address and site contact, as the pending-warnings list shows it.
struct PendingActionAddress {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> formatted;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;

    static PendingActionAddress fromJson(const Json& json);
};

// The client's contact data.
struct PendingActionContact {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;

    static PendingActionContact fromJson(const Json& json);
};

// Present values must be texts; a text that is no date-time reads as none.
struct PendingActionDates {
    std::optional<DateTime> createdAt;
    std::optional<DateTime> stageChangedAt;
    std::optional<DateTime> scheduledInstallationAt;

    static PendingActionDates fromJson(const Json& json);
};

// A project whose current stage still has open requirements.
struct ProjectPendingWarning {
    QString projectId;
    std::optional<QString> projectName;
    std::optional<QString> clientName;
    std::optional<QString> stageName;
    std::optional<QString> stageColor;
    std::optional<std::vector<StageWarning>> warnings;
    std::optional<PendingActionAddress> address;        // only from an object
    std::optional<PendingActionContact> clientContact;  // only from an object
    std::optional<PendingActionDates> dates;            // only from an object

    static ProjectPendingWarning fromJson(const Json& json);
};

}  // namespace hm
