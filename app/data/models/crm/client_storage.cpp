#include "data/models/crm/client_storage.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

FileTypeStats FileTypeStats::fromJson(const Json& json) {
    const JsonReader r(json);
    FileTypeStats s;
    s.count = r.truncIntOr("count", 0);
    s.bytes = r.truncIntOr("bytes", 0);
    return s;
}

Json FileTypeStats::toJson() const {
    return JsonWriter().put("count", count).put("bytes", bytes).take();
}

ClientStorage ClientStorage::fromJson(const Json& json) {
    const JsonReader r(json);
    ClientStorage s;
    s.totalBytes = r.truncIntOr("total_bytes", 0);
    s.totalFiles = r.truncIntOr("total_files", 0);
    s.humanSize = r.textOr("human_size", QStringLiteral("0 B"));
    s.projectsWithFiles = r.truncIntOr("projects_with_files", 0);
    s.filesByType = r.mapOfIfObject<FileTypeStats>("files_by_type");
    return s;
}

Json ClientStorage::toJson() const {
    return JsonWriter()
        .put("total_bytes", totalBytes)
        .put("total_files", totalFiles)
        .put("human_size", humanSize)
        .put("projects_with_files", projectsWithFiles)
        .put("files_by_type", filesByType)
        .take();
}

ClientFilesResponse ClientFilesResponse::fromJson(const Json& json) {
    const JsonReader r(json);
    ClientFilesResponse f;
    f.totalFiles = r.truncIntOr("total_files", 0);
    f.totalSize = r.truncIntOr("total_size", 0);
    f.humanSize = r.textOr("human_size", QStringLiteral("0 B"));
    f.projects = r.listOf<ClientProjectFiles>("projects");
    return f;
}

Json ClientFilesResponse::toJson() const {
    return JsonWriter()
        .put("total_files", totalFiles)
        .put("total_size", totalSize)
        .put("human_size", humanSize)
        .put("projects", projects)
        .take();
}

}  // namespace hm
