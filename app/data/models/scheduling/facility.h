#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The figures of one facility. Counts accept numbers or numeric text.
struct FacilityStats {
    qint64 piecesCount = 0;
    qint64 availablePiecesCount = 0;
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;
    qint64 scheduledActivitiesCount = 0;

    static FacilityStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FacilityStats&) const = default;
};

// A location inside the company (warehouse, showroom, branch).
struct Facility {
    QString id;
    QString companyId;
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<QString> fullAddress;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool isMain = false;
    bool isActive = true;
    std::optional<JsonValue> settings;        // object, held as sent
    std::optional<JsonValue> operatingHours;  // object, held as sent
    std::optional<FacilityStats> stats;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Facility fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Facility&) const = default;
};

// The fields of the facility form's create and update bodies.
struct FacilityRequestFields {
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool isMain = false;
    bool isActive = true;
    std::optional<JsonValue> settings;
    std::optional<JsonValue> operatingHours;

    bool operator==(const FacilityRequestFields&) const = default;
};

// Body of creating a facility: every key, absent values as null.
struct CreateFacilityRequest : FacilityRequestFields {
    Json toJson() const;
    bool operator==(const CreateFacilityRequest&) const = default;
};

// Body of updating a facility. "settings" and "operating_hours" go out only when the caller set them: the
// form never edits them, and a null would wipe what the facility holds.
struct UpdateFacilityRequest : FacilityRequestFields {
    Json toJson() const;
    bool operator==(const UpdateFacilityRequest&) const = default;
};

struct FacilityReportItem {
    QString id;
    QString name;
    std::optional<QString> code;
    bool isMain = false;
    FacilityStats stats;

    static FacilityReportItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FacilityReportItem&) const = default;
};

struct FacilitiesTotals {
    qint64 piecesCount = 0;
    qint64 availablePiecesCount = 0;
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;

    static FacilitiesTotals fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FacilitiesTotals&) const = default;
};

struct FacilitiesConsolidatedReport {
    qint64 totalFacilities = 0;
    std::vector<FacilityReportItem> facilities;
    FacilitiesTotals totals;

    static FacilitiesConsolidatedReport fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FacilitiesConsolidatedReport&) const = default;
};

}  // namespace hm
