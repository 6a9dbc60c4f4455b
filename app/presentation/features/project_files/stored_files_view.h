#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/datasources/crm_datasource.h"
#include "data/models/project/project_file.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Where a stored files view reads and uploads: a job's files, or those of another owner (an account).
struct StoredFilesOwner {
    QString projectId;
    FileOwner owner;
};

struct StoredFilesViewOptions {
    bool allowUpload = true;
    // The local files chosen; empty when cancelled. Default: the platform picker.
    std::function<QStringList(QWidget*)> pickPaths{};
    // Opens a file's address; only web addresses reach it.
    std::function<void(const QUrl&)> openLink{};
};

// The files already stored for a job or an account: its folders with their files, then the loose files,
// and an upload button. It loads when built and again after each upload.
class StoredFilesView : public QWidget {
public:
    StoredFilesView(state::ProviderContainer& container, StoredFilesOwner owner,
                    StoredFilesViewOptions options = {}, QWidget* parent = nullptr);

    QCoro::Task<void> reload();
    QCoro::Task<void> upload();

private:
    void render();
    void addFolder(const ProjectFolder& folder, int depth);
    void addFile(const ProjectFile& file, int depth);

    state::ProviderContainer& container_;
    StoredFilesOwner owner_;
    StoredFilesViewOptions options_;
    bool loading_ = true;
    bool uploading_ = false;
    std::optional<QString> error_;
    ProjectFilesResponse files_;
    QVBoxLayout* body_;
};

}  // namespace hm
