#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"
#include "data/models/project/company_files.h"

namespace hm {

struct FileTypeStats {
    qint64 count = 0;
    qint64 bytes = 0;

    static FileTypeStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FileTypeStats&) const = default;
};

// How much storage one client's files take.
struct ClientStorage {
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
    QString humanSize = QStringLiteral("0 B");
    qint64 projectsWithFiles = 0;
    OrderedTextMap<FileTypeStats> filesByType;  // file type as the backend names it

    static ClientStorage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ClientStorage&) const = default;
};

// The client's files of one job.
struct ClientProjectFiles : CompanyProjectFiles {
    // A job id sent as a number becomes its text; a missing one the text "null".
    static ClientProjectFiles fromJson(const Json& json) { return {read(json, true)}; }
    bool operator==(const ClientProjectFiles&) const = default;
};

// A client's files grouped by job.
struct ClientFilesResponse {
    qint64 totalFiles = 0;
    qint64 totalSize = 0;
    QString humanSize = QStringLiteral("0 B");
    std::vector<ClientProjectFiles> projects;

    static ClientFilesResponse fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ClientFilesResponse&) const = default;
};

}  // namespace hm
