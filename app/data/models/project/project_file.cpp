#include "data/models/project/project_file.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectFile ProjectFile::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectFile f;
    f.id = r.text("id");
    f.projectId = r.optText("project_id");
    f.accountId = r.optId("account_id");
    f.clientId = r.optId("client_id");
    f.folderId = r.optId("folder_id");
    f.uploadedBy = r.optId("uploaded_by");
    f.uploader = r.optRecord<User>("uploader");
    f.name = r.text("name");
    f.originalName = r.text("original_name");
    f.url = r.text("url");
    f.mimeType = r.optText("mime_type");
    f.size = r.optTruncInt("size");
    f.humanSize = r.optText("human_size");
    f.extension = r.optText("extension");
    f.fileType = r.enumOr("file_type", ProjectFileType::other);
    f.width = r.optTruncInt("width");
    f.height = r.optTruncInt("height");
    f.thumbnailUrl = r.optText("thumbnail_url");
    f.isImage = r.flag("is_image", false);
    f.isPreviewable = r.flag("is_previewable", false);
    f.has3dModel = r.flag("has_3d_model", false);
    f.viewer3dUrl = r.optText("viewer_3d_url");
    f.notes = r.optText("notes");
    f.metadata = r.optObject("metadata");
    f.category = r.optText("category");
    f.tags = r.optTextList("tags");
    f.clientVisible = r.flag("client_visible", false);
    f.expiresAt = r.optDate("expires_at");
    f.order = r.truncIntOr("order", 0);
    f.createdAt = r.optDate("created_at");
    f.updatedAt = r.optDate("updated_at");
    return f;
}

Json ProjectFile::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("project_id", projectId)
        .put("account_id", accountId)
        .put("client_id", clientId)
        .put("folder_id", folderId)
        .put("uploaded_by", uploadedBy)
        .put("uploader", uploader)
        .put("name", name)
        .put("original_name", originalName)
        .put("url", url)
        .put("mime_type", mimeType)
        .put("size", size)
        .put("human_size", humanSize)
        .put("extension", extension)
        .put("file_type", fileType)
        .put("width", width)
        .put("height", height)
        .put("thumbnail_url", thumbnailUrl)
        .put("is_image", isImage)
        .put("is_previewable", isPreviewable)
        .put("has_3d_model", has3dModel)
        .put("viewer_3d_url", viewer3dUrl)
        .put("notes", notes)
        .put("metadata", metadata)
        .put("category", category)
        .put("tags", tags)
        .put("client_visible", clientVisible)
        .put("expires_at", expiresAt)
        .put("order", order)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

ProjectFolder ProjectFolder::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectFolder f;
    f.id = r.text("id");
    f.projectId = r.optText("project_id");
    f.accountId = r.optId("account_id");
    f.clientId = r.optId("client_id");
    f.parentId = r.optId("parent_id");
    f.name = r.text("name");
    f.color = r.optText("color");
    f.order = r.truncIntOr("order", 0);
    f.path = r.optText("path");
    f.clientVisible = r.flag("client_visible", false);
    f.children = r.listOf<ProjectFolder>("children");
    f.files = r.listOf<ProjectFile>("files");
    f.filesCount = r.optTruncInt("files_count");
    f.totalFilesCount = r.optTruncInt("total_files_count");
    f.createdAt = r.optDate("created_at");
    f.updatedAt = r.optDate("updated_at");
    return f;
}

Json ProjectFolder::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("project_id", projectId)
        .put("account_id", accountId)
        .put("client_id", clientId)
        .put("parent_id", parentId)
        .put("name", name)
        .put("color", color)
        .put("order", order)
        .put("path", path)
        .put("client_visible", clientVisible)
        .put("children", children)
        .put("files", files)
        .put("files_count", filesCount)
        .put("total_files_count", totalFilesCount)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

ProjectFilesResponse ProjectFilesResponse::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectFilesResponse t;
    t.folders = r.listOf<ProjectFolder>("folders");
    t.files = r.listOf<ProjectFile>("files");
    t.totalFiles = r.truncIntOr("total_files", 0);
    t.totalFolders = r.truncIntOr("total_folders", 0);
    return t;
}

Json ProjectFilesResponse::toJson() const {
    return JsonWriter()
        .put("folders", folders)
        .put("files", files)
        .put("total_files", totalFiles)
        .put("total_folders", totalFolders)
        .take();
}

}  // namespace hm
