// The file and folder trees of projects, activities, accounts, clients, pieces and suppliers, project
// estimates and reminders: operations of CrmDataSource.
#include <QFileInfo>
#include <array>
#include <utility>

#include "core/config/api_constants.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/form_builder.h"
#include "data/models/crm/deadline_reminder.h"
#include "data/models/project/project_estimate.h"
#include "data/models/project/project_file.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;
using PathOf = QString (*)(const QString&);
using ChildPathOf = QString (*)(const QString&, const QString&);

// The path builders of one owner kind; pieces have no folders of their own.
struct OwnerPaths {
    PathOf files;
    ChildPathOf file;
    PathOf folders;
    ChildPathOf folder;
};

constexpr OwnerPaths kSupplier{ApiConstants::supplierFiles, ApiConstants::supplierFileById,
                               ApiConstants::supplierFolders, ApiConstants::supplierFolderById};
constexpr OwnerPaths kPiece{ApiConstants::pieceFiles, ApiConstants::pieceFileById, nullptr, nullptr};
constexpr OwnerPaths kClient{ApiConstants::clientDocuments, ApiConstants::clientDocumentById,
                             ApiConstants::clientDocumentFolders, ApiConstants::clientDocumentFolderById};
constexpr OwnerPaths kAccount{ApiConstants::accountFiles, ApiConstants::accountFileById,
                              ApiConstants::accountFolders, ApiConstants::accountFolderById};
constexpr OwnerPaths kActivity{ApiConstants::activityFiles, ApiConstants::activityFileById,
                               ApiConstants::activityFolders, ApiConstants::activityFolderById};
constexpr OwnerPaths kProject{ApiConstants::projectFiles, ApiConstants::projectFileById,
                              ApiConstants::projectFolders, ApiConstants::projectFolderById};

// The owner's id and paths; `forFolders` skips the piece, which has no folders.
std::pair<QString, const OwnerPaths*> ownerOf(const QString& projectId, const FileOwner& o, bool forFolders) {
    if (o.supplierId) return {*o.supplierId, &kSupplier};
    if (o.pieceId && !forFolders) return {*o.pieceId, &kPiece};
    if (o.clientId) return {*o.clientId, &kClient};
    if (o.accountId) return {*o.accountId, &kAccount};
    if (o.activityId) return {*o.activityId, &kActivity};
    return {projectId, &kProject};
}

QString filesUrl(const QString& projectId, const FileOwner& owner) {
    const auto [id, paths] = ownerOf(projectId, owner, false);
    return paths->files(id);
}

QString fileByIdUrl(const QString& projectId, const FileOwner& owner, const QString& fileId) {
    const auto [id, paths] = ownerOf(projectId, owner, false);
    return paths->file(id, fileId);
}

QString foldersUrl(const QString& projectId, const FileOwner& owner) {
    const auto [id, paths] = ownerOf(projectId, owner, true);
    return paths->folders(id);
}

QString folderByIdUrl(const QString& projectId, const FileOwner& owner, const QString& folderId) {
    const auto [id, paths] = ownerOf(projectId, owner, true);
    return paths->folder(id, folderId);
}

ProjectFolder readFolder(const HttpResponse& response) {
    return ProjectFolder::fromJson(Env::keyed(response.data, "folder"));
}

ProjectEstimate readEstimate(const HttpResponse& response) {
    return ProjectEstimate::fromJson(Env::data(response.data));
}

DeadlineReminder readReminder(const HttpResponse& response) {
    return DeadlineReminder::fromJson(Env::keyed(response.data, "reminder"));
}

QString estimatePath(const QString& id, const char* action = nullptr) {
    QString path = QStringLiteral("/project-estimates/") + ApiConstants::segment(id);
    if (action) path += QLatin1Char('/') + QLatin1String(action);
    return path;
}

QString dateText(const QDate& date) {
    return FormBuilder::text(date);
}

}  // namespace

QByteArray CrmDataSource::mimeTypeFor(const QString& fileName) {
    static constexpr std::array<std::pair<const char*, const char*>, 21> kTypes{{
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"gif", "image/gif"},
        {"webp", "image/webp"},
        {"heic", "image/heic"},
        {"heif", "image/heif"},
        {"svg", "image/svg+xml"},
        {"pdf", "application/pdf"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"ppt", "application/vnd.ms-powerpoint"},
        {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
        {"dxf", "application/dxf"},
        {"dwg", "application/acad"},
        {"zip", "application/zip"},
        {"rar", "application/x-rar-compressed"},
        {"txt", "text/plain"},
        {"csv", "text/csv"},
    }};
    const QString extension = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    for (const auto& [ext, type] : kTypes) {
        if (extension == QLatin1String(ext)) return type;
    }
    return "application/octet-stream";
}

QCoro::Task<ProjectFilesResponse> CrmDataSource::getProjectFiles(QString projectId, FileOwner owner) const {
    const QString path = filesUrl(projectId, owner);
    const HttpResponse response = co_await get(path);
    co_return ProjectFilesResponse::fromJson(Env::dataOrBody(response.data));
}

QCoro::Task<QList<ProjectFile>> CrmDataSource::uploadProjectFiles(QList<UploadFile> files, QString projectId,
                                                                  FileOwner owner,
                                                                  std::optional<QString> folderId,
                                                                  std::optional<QString> category) const {
    FormBuilder form;
    form.opt(QStringLiteral("folder_id"), folderId).opt(QStringLiteral("category"), category);
    for (const UploadFile& file : files)
        form.file({QStringLiteral("files[]"), file.name, mimeTypeFor(file.name), file.bytes, {}});
    const QString path = filesUrl(projectId, owner);
    const HttpResponse response = co_await postForm(path, form.build());
    const Json* data = Env::find(Env::body(response.data), "data");
    QList<Json> rows;
    if (data && data->is_array())
        rows = Env::rows(response.data);
    else if (data && data->is_object())
        rows = Env::list(Env::find(*data, "files"));
    co_return convertAll<ProjectFile>(rows);
}

QCoro::Task<ProjectFile> CrmDataSource::updateProjectFile(QString fileId, QString projectId, FileOwner owner,
                                                          ProjectFileChanges c) const {
    BodyBuilder body;
    body.opt("name", c.name);
    if (c.folderId || c.setFolderId) body.always("folder_id", c.folderId);
    if (c.notes || c.setNotes) body.always("notes", c.notes);
    body.opt("tags", c.tags);
    if (c.category || c.setCategory) body.always("category", c.category);
    if (c.expiresAt || c.setExpiresAt)
        body.always("expires_at",
                    c.expiresAt ? std::optional<QString>(dateText(*c.expiresAt)) : std::nullopt);
    body.opt("client_visible", c.clientVisible);
    const QString path = fileByIdUrl(projectId, owner, fileId);
    const HttpResponse response = co_await put(path, body.build());
    co_return ProjectFile::fromJson(Env::keyed(response.data, "file"));
}

QCoro::Task<void> CrmDataSource::deleteProjectFile(QString fileId, QString projectId, FileOwner owner) const {
    const QString path = fileByIdUrl(projectId, owner, fileId);
    co_await del(path);
}

QCoro::Task<ProjectFolder> CrmDataSource::createProjectFolder(QString name, std::optional<QString> parentId,
                                                              QString projectId, FileOwner owner) const {
    const QString path = foldersUrl(projectId, owner);
    const HttpResponse response =
        co_await post(path, BodyBuilder().set("name", name).opt("parent_id", parentId).build());
    co_return readFolder(response);
}

QCoro::Task<ProjectFolder> CrmDataSource::updateProjectFolder(QString folderId, QString projectId,
                                                              FileOwner owner, ProjectFolderChanges c) const {
    BodyBuilder body;
    body.opt("name", c.name);
    if (c.parentId || c.setParentId) body.always("parent_id", c.parentId);
    body.opt("client_visible", c.clientVisible);
    const QString path = folderByIdUrl(projectId, owner, folderId);
    const HttpResponse response = co_await put(path, body.build());
    co_return readFolder(response);
}

QCoro::Task<void> CrmDataSource::deleteProjectFolder(QString folderId, QString projectId,
                                                     FileOwner owner) const {
    const QString path = folderByIdUrl(projectId, owner, folderId);
    co_await del(path);
}

QCoro::Task<ProjectFolder> CrmDataSource::getOrCreateActivityFolder(QString activityId,
                                                                    std::optional<QString> projectId) const {
    const QString path = projectId ? ApiConstants::projectActivityFolder(*projectId)
                                   : ApiConstants::activityRootFolder(activityId);
    const RequestBody body =
        projectId ? RequestBody(BodyBuilder().set("activity_id", activityId).build()) : RequestBody();
    const HttpResponse response = co_await post(path, body);
    co_return readFolder(response);
}

QCoro::Task<QList<InventoryFileCount>> CrmDataSource::getProjectInventoryFiles(QString projectId) const {
    const QString path = ApiConstants::projectInventoryFiles(projectId);
    const HttpResponse response = co_await get(path);
    const Json record = Env::dataOrBody(response.data);
    QList<InventoryFileCount> counts;
    for (const Json& item : Env::list(Env::find(record, "items"))) {
        const Json* id = Env::find(item, "id");
        const Json* title = Env::find(item, "title");
        counts.append(
            {Env::count(item, "files_count"),
             !id               ? QString()
             : id->is_string() ? QString::fromStdString(id->get<std::string>())
                               : QString::fromStdString(id->dump()),
             title && title->is_string() ? QString::fromStdString(title->get<std::string>()) : QString()});
    }
    co_return counts;
}

// ---- project estimates

QCoro::Task<QList<ProjectEstimate>> CrmDataSource::getProjectEstimates(QString projectId) const {
    const QString path = ApiConstants::projectById(projectId) + QStringLiteral("/estimates");
    const HttpResponse response = co_await get(path);
    co_return convertAll<ProjectEstimate>(Env::rows(response.data));
}

QCoro::Task<ProjectEstimate> CrmDataSource::getProjectEstimate(QString id) const {
    const QString path = estimatePath(id);
    const HttpResponse response = co_await get(path);
    co_return readEstimate(response);
}

QCoro::Task<ProjectEstimate> CrmDataSource::patchProjectEstimate(Json fields, QString id) const {
    const QString path = estimatePath(id);
    const HttpResponse response = co_await put(path, fields);
    co_return readEstimate(response);
}

QCoro::Task<void> CrmDataSource::deleteProjectEstimate(QString id) const {
    const QString path = estimatePath(id);
    co_await del(path);
}

QCoro::Task<ProjectEstimate> CrmDataSource::acceptProjectEstimate(QString id) const {
    const QString path = estimatePath(id, "accept");
    const HttpResponse response = co_await post(path);
    co_return readEstimate(response);
}

QCoro::Task<ProjectEstimate> CrmDataSource::sendProjectEstimate(QString id) const {
    const QString path = estimatePath(id, "send");
    const HttpResponse response = co_await post(path);
    co_return readEstimate(response);
}

QCoro::Task<void> CrmDataSource::recordProjectEstimatePayment(double amount, QString id, QDate paymentDate,
                                                              QString paymentMethod,
                                                              std::optional<QString> referenceNumber) const {
    const Json body = BodyBuilder()
                          .set("amount", amount)
                          .set("payment_method", paymentMethod)
                          .set("payment_date", dateText(paymentDate))
                          .set("export_quickbooks", true)
                          .opt("reference_number", referenceNumber);
    const QString path = estimatePath(id, "payments");
    co_await post(path, body);
}

QCoro::Task<void> CrmDataSource::exportProjectEstimateToQuickBooks(QString id) const {
    const QString path = estimatePath(id, "export-quickbooks");
    co_await post(path);
}

// ---- reminders

QCoro::Task<FirstPage<DeadlineReminder>> CrmDataSource::getReminders(std::optional<QString> status,
                                                                     std::optional<QString> type) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("page"), 1)
                                      .opt(QStringLiteral("status"), status)
                                      .opt(QStringLiteral("type"), type);
    const QString path = QStringLiteral("/reminders");
    const HttpResponse response = co_await get(path, query);
    co_return parseFirstPage<DeadlineReminder>(response, &DeadlineReminder::fromJson);
}

QCoro::Task<DeadlineReminder> CrmDataSource::updateReminder(QStringList channels, QString id, QString message,
                                                            QDate remindDate,
                                                            std::optional<QString> remindTime,
                                                            QString title) const {
    const Json body = BodyBuilder()
                          .set("title", title)
                          .set("message", message)
                          .set("remind_date", dateText(remindDate))
                          .opt("remind_time", remindTime)
                          .set("channels", channels);
    const QString path = ApiConstants::reminderById(id);
    const HttpResponse response = co_await put(path, body);
    co_return readReminder(response);
}

QCoro::Task<DeadlineReminder> CrmDataSource::rescheduleReminder(QString id, QDate date) const {
    const QString path = ApiConstants::reminderReschedule(id);
    const HttpResponse response =
        co_await post(path, BodyBuilder().set("remind_date", dateText(date)).build());
    co_return readReminder(response);
}

QCoro::Task<void> CrmDataSource::cancelReminder(QString id) const {
    const QString path = ApiConstants::reminderCancel(id);
    co_await post(path);
}

QCoro::Task<void> CrmDataSource::deleteReminder(QString id) const {
    const QString path = ApiConstants::reminderById(id);
    co_await del(path);
}

}  // namespace hm
