#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "presentation/common/media/dropped_file.h"
#include "presentation/features/project_files/local_folder.h"

namespace hm {

// The files and local folders staged in the project form, and where in that tree the user stands. Nothing
// here reaches the backend: the form uploads the tree once the project has been saved. Every change emits
// changed() once, so the views rebuild from the new tree.
class ProjectStagedFiles : public QObject {
    Q_OBJECT
public:
    // Files in the whole tree, at any depth; folders do not count.
    static constexpr int maxFiles = 20;

    explicit ProjectStagedFiles(QObject* parent = nullptr);

    const QList<StagedFile>& localFiles() const { return localFiles_; }
    const QList<LocalFolder>& localFolders() const { return localFolders_; }
    // None: the top level is shown.
    const std::optional<QString>& currentFolderId() const { return currentFolderId_; }
    const QStringList& folderPathIds() const { return folderPathIds_; }
    const QStringList& folderPathNames() const { return folderPathNames_; }
    bool isEmpty() const { return localFiles_.isEmpty() && localFolders_.isEmpty(); }

    int totalFilesCount() const;
    bool canAddMoreFiles() const { return totalFilesCount() < maxFiles; }
    // How many more files may be staged.
    int room() const;
    static int countFilesInFolder(const LocalFolder& folder);
    // Depth first, in list order; null when no folder has the id.
    static const LocalFolder* findFolder(const QList<LocalFolder>& folders, const QString& id);
    QList<StagedFile> currentFiles() const;
    QList<LocalFolder> currentSubfolders() const;

    // Adds a folder inside the one shown, which stays shown. A name blank after trimming makes nothing
    // and uses no id. Answers the new folder's id.
    std::optional<QString> createFolder(const QString& typedName);
    // Drops the folder with everything in it and steps the path back above it.
    void removeFolder(const QString& id);
    // `index` is the position in currentFiles().
    void removeFile(int index);
    // Appends files to the folder shown, as many as there is room for, in order; answers how many went in.
    int stageFiles(const QList<StagedFile>& files);
    int handleDroppedFiles(const QList<DroppedFile>& dropped);
    // Reads up to `limit` local files in order; a file that cannot be read is left out.
    static QList<StagedFile> readLocalFiles(const QStringList& paths, int limit);

    void navigateToFolder(const QString& id, const QString& name);
    // Back to the path entry at `index` (0 for the first).
    void navigateBack(int index);
    void navigateToRoot();

signals:
    void changed();

private:
    using FolderChange = std::function<LocalFolder(const LocalFolder&)>;
    // Replaces the folder with `id` by `change(folder)`, copying every folder on the way down to it.
    static bool updateInList(QList<LocalFolder>& folders, const QString& id, const FolderChange& change);
    static QList<LocalFolder> removeFolderFromList(const QList<LocalFolder>& folders, const QString& id);
    // The current folder when it still exists in the tree.
    const LocalFolder* currentFolder() const;

    QList<StagedFile> localFiles_;
    QList<LocalFolder> localFolders_;
    std::optional<QString> currentFolderId_;
    QStringList folderPathIds_;
    QStringList folderPathNames_;
    int folderIdCounter_ = 0;
};

}  // namespace hm
