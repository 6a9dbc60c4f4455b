#include "presentation/features/project_files/staged_files_upload.h"

#include <exception>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/project/project_file.h"

namespace hm {
namespace {

void logFailure(std::exception_ptr error) {
    debugPrint(QStringLiteral("Error uploading files: ") + friendlyErrorMessage(error));
}

QCoro::Task<bool> uploadFiles(const CrmDataSource& source, QString projectId, QList<StagedFile> files,
                              std::optional<QString> folderId) {
    if (files.isEmpty()) co_return true;
    QList<UploadFile> uploads;
    for (const StagedFile& file : files) uploads.append(UploadFile{file.bytes, file.name});
    try {
        const FileOwner project;
        auto call = source.uploadProjectFiles(uploads, projectId, project, folderId);
        co_await std::move(call);
    } catch (...) {
        logFailure(std::current_exception());
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> uploadFolders(const CrmDataSource& source, QString projectId, QList<LocalFolder> folders,
                                std::optional<QString> parentId) {
    bool allSent = true;
    for (const LocalFolder& folder : folders) {
        std::optional<QString> folderId;
        try {
            auto call = source.createProjectFolder(folder.name, parentId, projectId);
            const ProjectFolder created = co_await std::move(call);
            folderId = created.id;
        } catch (...) {
            logFailure(std::current_exception());
        }
        if (!folderId) {
            allSent = false;
            continue;
        }
        const bool filesSent = co_await uploadFiles(source, projectId, folder.files, folderId);
        const bool childrenSent = co_await uploadFolders(source, projectId, folder.children, folderId);
        allSent = allSent && filesSent && childrenSent;
    }
    co_return allSent;
}

}  // namespace

QCoro::Task<bool> uploadStagedFiles(std::shared_ptr<const CrmDataSource> source, QString projectId,
                                    QList<StagedFile> rootFiles, QList<LocalFolder> folders) {
    if (rootFiles.isEmpty() && folders.isEmpty()) co_return true;
    const std::optional<QString> topLevel;
    const bool rootSent = co_await uploadFiles(*source, projectId, rootFiles, topLevel);
    const bool foldersSent = co_await uploadFolders(*source, projectId, folders, topLevel);
    co_return rootSent&& foldersSent;
}

}  // namespace hm
