#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/project/project_enums.h"

namespace hm {

// A job's own checklist item.
struct CustomChecklistItem {
    QString id;
    QString name;
    bool completed = false;
    std::optional<QString> deadline;  // a date-time text, kept as sent
    std::optional<QString> category;
    std::optional<QString> createdAt;  // kept as sent
    std::optional<QString> createdById;
    std::optional<QString> createdByName;
    std::optional<QString> assignedToId;
    std::optional<QString> assignedToName;
    std::optional<QString> assignedToAvatar;
    std::optional<DateTime> completedAt;  // parsed, unlike the other times here
    std::optional<QString> completedById;
    std::optional<QString> completedByName;
    bool ignored = false;
    std::optional<QString> ignoredAt;
    std::optional<QString> ignoredById;
    std::optional<QString> ignoredByName;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<QStringList> options;  // the answers offered
    std::optional<QString> selectedOption;

    static CustomChecklistItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CustomChecklistItem&) const = default;
};

struct ChecklistItemAssignee {
    QString id;
    std::optional<QString> name;
    std::optional<QString> avatar;

    static ChecklistItemAssignee fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ChecklistItemAssignee&) const = default;
};

// Who set a fixed checklist item aside as not applicable, and when.
struct IgnoredItemInfo {
    std::optional<QString> ignoredAt;
    std::optional<QString> ignoredById;
    std::optional<QString> ignoredByName;

    static IgnoredItemInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const IgnoredItemInfo&) const = default;
};

// One change of a checklist switch.
struct ChecklistHistoryEntry {
    QString id;
    QString fieldName;
    QString fieldLabel;
    std::optional<bool> oldValue;
    bool newValue = false;
    DateTime changedAt;
    QString changedById;
    QString changedByName;
    std::optional<QString> changedByAvatar;

    static ChecklistHistoryEntry fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ChecklistHistoryEntry&) const = default;
};

// A job's production checklist: the prerequisites before production, the facts of the room and the
// material, the job's own items and the history of changes.
struct ProjectChecklist {
    QString id;
    QString projectId;
    bool depositReceived = false;
    std::optional<DateTime> depositReceivedAt;
    std::optional<QString> depositReceivedById;
    std::optional<QString> depositReceivedByName;
    std::optional<double> depositAmount;
    bool materialOrdered = false;
    std::optional<DateTime> materialOrderedAt;
    std::optional<QString> materialOrderedById;
    std::optional<QString> materialOrderedByName;
    std::optional<QString> materialOrderReference;
    bool materialReceived = false;
    std::optional<DateTime> materialReceivedAt;
    std::optional<QString> materialReceivedById;
    std::optional<QString> materialReceivedByName;
    bool stockMaterial = false;  // material taken from stock instead of received
    std::optional<QString> stockMaterialNotes;
    bool tearoutRequired = false;
    bool tearoutCompleted = false;
    std::optional<DateTime> tearoutCompletedAt;
    std::optional<QString> tearoutCompletedById;
    std::optional<QString> tearoutCompletedByName;
    bool plumbingDisconnect = false;
    bool plumbingReconnect = false;
    std::optional<RoomType> roomType;
    std::optional<QString> materialType;
    std::optional<QString> materialColor;
    std::optional<double> sqft;
    std::optional<QString> edgeType;
    std::optional<QString> sinkType;
    std::optional<QString> sinkModel;
    bool sinkInStock = false;
    std::optional<QString> faucetInfo;
    std::optional<std::vector<CustomChecklistItem>> customItems;
    std::optional<std::map<QString, ChecklistItemAssignee>> itemAssignees;
    std::optional<std::map<QString, IgnoredItemInfo>> ignoredItems;  // fixed item key -> who set it aside
    std::optional<std::vector<ChecklistHistoryEntry>> history;
    std::optional<QString> notes;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ProjectChecklist fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectChecklist&) const = default;

    // Whether the fixed item with this key ("deposit_received", "material_ordered", "material_received",
    // "tearout_completed") was set aside; exact match.
    bool isFixedItemIgnored(const QString& key) const;
    // Deposit in, material received or from stock, and tear-out done where required; an ignored fixed item
    // counts as done. Nothing else takes part.
    bool isReadyForProduction() const;
};

}  // namespace hm
