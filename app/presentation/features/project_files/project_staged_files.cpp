#include "presentation/features/project_files/project_staged_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace hm {

ProjectStagedFiles::ProjectStagedFiles(QObject* parent) : QObject(parent) {}

int ProjectStagedFiles::totalFilesCount() const {
    int count = int(localFiles_.size());
    for (const LocalFolder& folder : localFolders_) count += countFilesInFolder(folder);
    return count;
}

int ProjectStagedFiles::room() const {
    return std::max(0, maxFiles - totalFilesCount());
}

int ProjectStagedFiles::countFilesInFolder(const LocalFolder& folder) {
    int count = int(folder.files.size());
    for (const LocalFolder& child : folder.children) count += countFilesInFolder(child);
    return count;
}

const LocalFolder* ProjectStagedFiles::findFolder(const QList<LocalFolder>& folders, const QString& id) {
    for (const LocalFolder& folder : folders) {
        if (folder.id == id) return &folder;
        if (const LocalFolder* found = findFolder(folder.children, id)) return found;
    }
    return nullptr;
}

const LocalFolder* ProjectStagedFiles::currentFolder() const {
    return currentFolderId_ ? findFolder(localFolders_, *currentFolderId_) : nullptr;
}

QList<StagedFile> ProjectStagedFiles::currentFiles() const {
    if (!currentFolderId_) return localFiles_;
    const LocalFolder* folder = currentFolder();
    return folder ? folder->files : QList<StagedFile>{};
}

QList<LocalFolder> ProjectStagedFiles::currentSubfolders() const {
    if (!currentFolderId_) return localFolders_;
    const LocalFolder* folder = currentFolder();
    return folder ? folder->children : QList<LocalFolder>{};
}

bool ProjectStagedFiles::updateInList(QList<LocalFolder>& folders, const QString& id,
                                      const FolderChange& change) {
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (folders[i].id == id) {
            folders[i] = change(folders[i]);
            return true;
        }
        if (findFolder(folders[i].children, id)) {
            QList<LocalFolder> children = folders[i].children;
            updateInList(children, id, change);
            folders[i] = folders[i].copyWith(std::move(children));
            return true;
        }
    }
    return false;
}

QList<LocalFolder> ProjectStagedFiles::removeFolderFromList(const QList<LocalFolder>& folders,
                                                            const QString& id) {
    QList<LocalFolder> kept;
    for (const LocalFolder& folder : folders) {
        if (folder.id == id) continue;
        kept.append(folder.copyWith(removeFolderFromList(folder.children, id)));
    }
    return kept;
}

std::optional<QString> ProjectStagedFiles::createFolder(const QString& typedName) {
    const QString name = typedName.trimmed();
    if (name.isEmpty()) return std::nullopt;
    const QString id = QStringLiteral("local_folder_%1").arg(folderIdCounter_++);
    LocalFolder folder{id, name, currentFolderId_, {}, {}};
    const LocalFolder* parent = currentFolder();
    if (!parent) {
        // Also where a folder made while the shown folder has gone lands: the top level, never nowhere.
        folder.parentId.reset();
        localFolders_.append(std::move(folder));
    } else {
        updateInList(localFolders_, parent->id, [&folder](const LocalFolder& current) {
            QList<LocalFolder> children = current.children;
            children.append(folder);
            return current.copyWith(std::move(children));
        });
    }
    emit changed();
    return id;
}

void ProjectStagedFiles::removeFolder(const QString& id) {
    localFolders_ = removeFolderFromList(localFolders_, id);
    const qsizetype onPath = folderPathIds_.indexOf(id);
    if (onPath >= 0) {
        folderPathIds_ = folderPathIds_.first(onPath);
        folderPathNames_ = folderPathNames_.first(onPath);
        currentFolderId_ = folderPathIds_.isEmpty() ? std::nullopt : std::optional(folderPathIds_.last());
    }
    // The tree view can open a folder without its parents on the path; when such a parent goes, the folder
    // shown has gone too. Showing the top level keeps new files where the user can see them.
    if (currentFolderId_ && !currentFolder()) {
        folderPathIds_.clear();
        folderPathNames_.clear();
        currentFolderId_.reset();
    }
    emit changed();
}

void ProjectStagedFiles::removeFile(int index) {
    const LocalFolder* folder = currentFolder();
    if (!folder) {
        if (currentFolderId_ || index < 0 || index >= localFiles_.size()) return;
        localFiles_.removeAt(index);
    } else {
        if (index < 0 || index >= folder->files.size()) return;
        updateInList(localFolders_, folder->id, [index](const LocalFolder& current) {
            QList<StagedFile> files = current.files;
            files.removeAt(index);
            return current.copyWith(std::nullopt, std::move(files));
        });
    }
    emit changed();
}

int ProjectStagedFiles::stageFiles(const QList<StagedFile>& files) {
    const QList<StagedFile> taken = files.first(std::min<qsizetype>(files.size(), room()));
    if (taken.isEmpty()) return 0;
    if (const LocalFolder* folder = currentFolder()) {
        updateInList(localFolders_, folder->id, [&taken](const LocalFolder& current) {
            return current.copyWith(std::nullopt, current.files + taken);
        });
    } else {
        // No folder shown, or the one shown has gone meanwhile: the top level takes them.
        localFiles_.append(taken);
    }
    emit changed();
    return int(taken.size());
}

int ProjectStagedFiles::handleDroppedFiles(const QList<DroppedFile>& dropped) {
    QList<StagedFile> files;
    for (const DroppedFile& file : dropped) files.append(StagedFile{file.bytes, file.name});
    return stageFiles(files);
}

QList<StagedFile> ProjectStagedFiles::readLocalFiles(const QStringList& paths, int limit) {
    QList<StagedFile> files;
    for (const QString& path : paths.first(std::clamp<qsizetype>(limit, 0, paths.size()))) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) continue;
        files.append(StagedFile{file.readAll(), QFileInfo(path).fileName()});
    }
    return files;
}

void ProjectStagedFiles::navigateToFolder(const QString& id, const QString& name) {
    folderPathIds_.append(id);
    folderPathNames_.append(name);
    currentFolderId_ = id;
    emit changed();
}

void ProjectStagedFiles::navigateBack(int index) {
    if (index < 0 || index >= folderPathIds_.size()) return;
    folderPathIds_ = folderPathIds_.first(index + 1);
    folderPathNames_ = folderPathNames_.first(index + 1);
    currentFolderId_ = folderPathIds_.last();
    emit changed();
}

void ProjectStagedFiles::navigateToRoot() {
    folderPathIds_.clear();
    folderPathNames_.clear();
    currentFolderId_.reset();
    emit changed();
}

}  // namespace hm
