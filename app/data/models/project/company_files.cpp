#include "data/models/project/company_files.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CompanyProjectFiles CompanyProjectFiles::fromJson(const Json& json) {
    return read(json, false);
}

CompanyProjectFiles CompanyProjectFiles::read(const Json& json, bool anyProjectId) {
    const JsonReader r(json);
    CompanyProjectFiles p;
    p.projectId = anyProjectId ? r.id("project_id") : r.text("project_id");
    p.projectTitle = r.optText("project_title");
    p.files = r.objectList("files");
    p.totalSize = r.truncIntOr("total_size", 0);
    return p;
}

Json CompanyProjectFiles::toJson() const {
    return JsonWriter()
        .put("project_id", projectId)
        .put("project_title", projectTitle)
        .put("files", files)
        .put("total_size", totalSize)
        .take();
}

CompanyFilesResponse CompanyFilesResponse::fromJson(const Json& json) {
    const JsonReader r(json);
    CompanyFilesResponse c;
    c.totalFiles = r.truncIntOr("total_files", 0);
    c.totalSize = r.truncIntOr("total_size", 0);
    c.humanSize = r.textOr("human_size", QStringLiteral("0 B"));
    c.projects = r.listOf<CompanyProjectFiles>("projects");
    c.projectFilesSize = r.truncIntOr("project_files_size", 0);
    c.projectFilesHuman = r.textOr("project_files_human", QStringLiteral("0 B"));
    c.companyAssets = r.objectList("company_assets");
    c.companyAssetsSize = r.truncIntOr("company_assets_size", 0);
    c.companyAssetsHuman = r.textOr("company_assets_human", QStringLiteral("0 B"));
    return c;
}

Json CompanyFilesResponse::toJson() const {
    return JsonWriter()
        .put("total_files", totalFiles)
        .put("total_size", totalSize)
        .put("human_size", humanSize)
        .put("projects", projects)
        .put("project_files_size", projectFilesSize)
        .put("project_files_human", projectFilesHuman)
        .put("company_assets", companyAssets)
        .put("company_assets_size", companyAssetsSize)
        .put("company_assets_human", companyAssetsHuman)
        .take();
}

}  // namespace hm
