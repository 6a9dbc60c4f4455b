#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace hm {

class FileDropZone;
class ProjectStagedFiles;
struct LocalFolder;

// The dialogs the section opens; tests put their own answers in.
struct ProjectFilesSectionHooks {
    // The new folder's name; none when cancelled. Default: FolderNameDialog.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*)> askFolderName{};
    // The local files chosen, any type, several at once; empty when cancelled. Default: the platform picker.
    std::function<QStringList(QWidget*)> pickPaths{};
};

// The files card of the project form: the staged files and local folders, with create folder, pick
// files, drop from the desktop and remove. Wide, a folder tree stands beside the files of the folder
// shown; narrow, one level is shown at a time under a breadcrumb. Both read the same staged tree, so
// switching keeps the folder shown.
class ProjectFilesSection : public QWidget {
public:
    ProjectFilesSection(ProjectStagedFiles& staged, QWidget* parent = nullptr,
                        ProjectFilesSectionHooks hooks = {});

    // The form sets it from its own width (wide from 900 on).
    void setWide(bool wide);
    bool isWide() const { return wide_; }
    static bool isWideWidth(int formWidth) { return formWidth >= 900; }

    QCoro::Task<void> createFolder();
    void pickFiles();
    FileDropZone* dropZone() const { return dropZone_; }

private:
    void rebuild();
    QWidget* header();
    QWidget* wideLayout();
    QWidget* narrowLayout();
    QWidget* breadcrumb();
    void addFolderTree(QLayout* rows, const QList<LocalFolder>& folders, int depth);
    QWidget* fileList(int spacing);

    ProjectStagedFiles& staged_;
    ProjectFilesSectionHooks hooks_;
    bool wide_ = false;
    QWidget* content_ = nullptr;
    FileDropZone* dropZone_ = nullptr;
};

}  // namespace hm
