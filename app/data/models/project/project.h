#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/crm/client.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/project/project_enums.h"
#include "data/models/project/project_phase.h"
#include "data/models/project/project_type.h"
#include "data/models/scheduling/scheduled_activity_status.h"
#include "data/models/scheduling/scheduled_activity_type.h"
#include "data/models/user.h"

namespace hm {

// The company facility of a job, as the job answer embeds it.
struct ProjectFacility {
    QString id;
    QString name;
    std::optional<QString> code;
    std::optional<QString> city;
    std::optional<QString> state;
    bool isMain = false;

    static ProjectFacility fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectFacility&) const = default;
};

// A scheduled activity of a job as the job answer lists it.
struct ProjectActivitySummary {
    QString id;
    ScheduledActivityType type = ScheduledActivityType::appointment;
    std::optional<QString> typeKey;  // the "type" as sent, so a company's own kind survives
    ScheduledActivityStatus status = ScheduledActivityStatus::notStarted;
    std::optional<DateTime> scheduledDate;
    std::optional<User> assignedUser;
    std::vector<User> participants;

    static ProjectActivitySummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectActivitySummary&) const = default;
};

// One measured area of a job.
struct JobAreaSummary {
    std::optional<QString> id;
    QString name;
    double totalAreaSqft = 0;
    std::optional<QString> materialName;

    static JobAreaSummary fromJson(const Json& json);
};

// The measured areas of a job as the job answer summarises them. No value equality: a job compares
// its summary by identity.
struct JobAreasSummary {
    std::optional<double> totalAreaSqft;
    std::optional<QString> observations;
    std::optional<QString> materialName;
    std::vector<JobAreaSummary> areas;  // areas above 0 sq ft, in answer order
    QStringList areaNames;              // trimmed non-empty names of every area

    static JobAreasSummary fromJson(const Json& json);

    Json toJson() const;
};

// The job record, as job lists, the job detail, the board and stage moves return it and as other records
// nest it. Strict about texts, tolerant about numbers (counts and measurements may come as text).
// Derived values live in project_extensions.h.
struct Project {
    QString id;
    std::optional<QString> code;
    QString companyId;
    QString clientId;
    std::optional<QString> pricingTierId;
    std::optional<bool> surchargeOverride;
    std::vector<ProjectType> projectTypes;
    std::optional<QString> title;
    std::optional<QString> customTitle;
    std::optional<QString> customTypeName;
    std::optional<QString> description;
    std::optional<QString> internalNotes;
    std::optional<double> lengthCm;
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    std::optional<double> thicknessCm;
    std::optional<JsonValue> measurements;  // free-form; its "areas" names the job's areas
    std::optional<QString> drawingUrl;
    QStringList drawingUrls;
    std::optional<QString> latestDrawingThumbnail;
    ProjectStatus status = ProjectStatus::draft;
    ProjectStage stage = ProjectStage::lead;
    std::optional<QString> kanbanStageId;
    std::optional<KanbanStage> kanbanStage;
    std::vector<ProjectPhase> phases;
    std::optional<ProjectPhase> activePhase;  // never read; the board's read model attaches it to copies
    qint64 kanbanOrder = 0;
    std::optional<QString> stageLabel;
    std::optional<DateTime> stageChangedAt;
    qint64 daysInStage = 0;
    qint64 pendingTasksCount = 0;
    bool hasOverdueTasks = false;
    std::optional<qint64> checklistCompletion;  // percent
    ProjectPriority priority = ProjectPriority::medium;
    std::optional<QString> priorityLabel;
    std::optional<QString> source;
    std::optional<double> estimatedValue;
    std::optional<double> totalValue;
    std::optional<QString> assignedTo;
    std::optional<User> assignedUser;
    std::optional<QString> salespersonId;
    std::optional<User> salesperson;
    QStringList tags;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> facilityId;
    std::optional<ProjectFacility> facility;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::vector<JsonValue> siteContacts;  // "name", "phone", "email", optional "show_on_activity"
    std::optional<QString> purchaseOrder;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<DateTime> scheduledMeasurementAt;
    std::optional<DateTime> scheduledInstallationAt;
    std::optional<DateTime> quotedAt;
    std::optional<DateTime> approvedAt;
    std::optional<DateTime> productionStartedAt;
    std::optional<DateTime> installedAt;
    std::optional<DateTime> completedAt;
    std::optional<DateTime> deadline;
    std::optional<DateTime> productionDeadline;
    std::optional<DateTime> designDeadline;
    std::optional<QString> deadlineNotes;
    std::optional<qint64> daysUntilDeadline;
    bool isOverdue = false;
    bool isDeadlineApproaching = false;
    std::optional<QString> deadlineStatus;
    std::optional<QString> deadlineStatusLabel;
    std::optional<JsonValue> reminderSettings;
    std::optional<DateTime> lastReminderSentAt;
    qint64 quotesCount = 0;
    qint64 drawingsCount = 0;
    qint64 reservedPiecesCount = 0;
    std::optional<QString> editingUserId;
    std::optional<QString> editingUserName;
    std::optional<DateTime> editingHeartbeatAt;
    bool isBeingEdited = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<Client> client;
    std::shared_ptr<const JobAreasSummary> jobAreas;  // compared by identity
    std::vector<ProjectActivitySummary> scheduledActivities;

    static Project fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Project&) const = default;
};

}  // namespace hm
