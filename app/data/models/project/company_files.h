#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The files of one job inside the company's storage overview.
struct CompanyProjectFiles {
    QString projectId;
    std::optional<QString> projectTitle;
    std::vector<JsonValue> files;
    qint64 totalSize = 0;

    static CompanyProjectFiles fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CompanyProjectFiles&) const = default;

protected:
    // The client's file groups share this shape but take a job id of any JSON value.
    static CompanyProjectFiles read(const Json& json, bool anyProjectId);
};

// The company's storage overview.
struct CompanyFilesResponse {
    qint64 totalFiles = 0;
    qint64 totalSize = 0;
    QString humanSize = QStringLiteral("0 B");
    std::vector<CompanyProjectFiles> projects;
    qint64 projectFilesSize = 0;
    QString projectFilesHuman = QStringLiteral("0 B");
    std::vector<JsonValue> companyAssets;
    qint64 companyAssetsSize = 0;
    QString companyAssetsHuman = QStringLiteral("0 B");

    static CompanyFilesResponse fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CompanyFilesResponse&) const = default;
};

}  // namespace hm
