#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/user.h"

namespace hm {

enum class ProjectFileType { image, document, spreadsheet, pdf, cad, archive, other };

template <>
struct EnumTraits<ProjectFileType> {
    static constexpr std::string_view typeName = "ProjectFileType";
    static constexpr std::array entries{
        EnumEntry<ProjectFileType>{ProjectFileType::image, "image", "image"},
        EnumEntry<ProjectFileType>{ProjectFileType::document, "document", "document"},
        EnumEntry<ProjectFileType>{ProjectFileType::spreadsheet, "spreadsheet", "spreadsheet"},
        EnumEntry<ProjectFileType>{ProjectFileType::pdf, "pdf", "pdf"},
        EnumEntry<ProjectFileType>{ProjectFileType::cad, "cad", "cad"},
        EnumEntry<ProjectFileType>{ProjectFileType::archive, "archive", "archive"},
        EnumEntry<ProjectFileType>{ProjectFileType::other, "other", "other"},
    };
};

// One stored file of a job, activity, account, client, piece or supplier.
struct ProjectFile {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    std::optional<QString> folderId;  // absent: the file sits in no folder
    std::optional<QString> uploadedBy;
    std::optional<User> uploader;
    QString name;
    QString originalName;
    QString url;
    std::optional<QString> mimeType;
    std::optional<qint64> size;
    std::optional<QString> humanSize;
    std::optional<QString> extension;
    ProjectFileType fileType = ProjectFileType::other;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> thumbnailUrl;
    bool isImage = false;
    bool isPreviewable = false;
    bool has3dModel = false;
    std::optional<QString> viewer3dUrl;
    std::optional<QString> notes;
    std::optional<JsonValue> metadata;
    std::optional<QString> category;
    std::optional<QStringList> tags;
    bool clientVisible = false;
    std::optional<DateTime> expiresAt;
    qint64 order = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ProjectFile fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectFile&) const = default;
};

// One folder of a file tree, with its child folders and its own files.
struct ProjectFolder {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    std::optional<QString> parentId;  // absent at the top of the tree
    QString name;
    std::optional<QString> color;
    qint64 order = 0;
    std::optional<QString> path;
    bool clientVisible = false;
    std::vector<ProjectFolder> children;
    std::vector<ProjectFile> files;
    std::optional<qint64> filesCount;
    std::optional<qint64> totalFilesCount;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ProjectFolder fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectFolder&) const = default;
};

// One file tree: top-level folders plus loose files.
struct ProjectFilesResponse {
    std::vector<ProjectFolder> folders;
    std::vector<ProjectFile> files;  // the loose files in no folder
    qint64 totalFiles = 0;
    qint64 totalFolders = 0;

    static ProjectFilesResponse fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectFilesResponse&) const = default;
};

}  // namespace hm
