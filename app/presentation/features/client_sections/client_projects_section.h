#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>

#include "data/models/project/project.h"
#include "presentation/features/client_sections/section_permissions.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The client page's "Jobs" card: the first page of the client's jobs as cards that open the job, unfold
// its documents, and (for users who may delete jobs) offer deleting the job. With an add-job action the
// header and the empty state offer "New Job".
class ClientProjectsSection : public QWidget {
    Q_OBJECT

public:
    ClientProjectsSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr,
                          std::function<void()> addJob = {}, PermissionCheck permitted = {});

    // Shows or withdraws the add-job action (a locked client has none).
    void setAddJobAction(std::function<void()> addJob);
    // The question before deleting a job, with the inventory warning when pieces are reserved for it.
    static QString deleteMessage(const Project& project);
    QCoro::Task<> confirmDelete(Project project);

private:
    void render();
    bool canDeleteJobs() const;

    state::ProviderContainer& container_;
    QString clientId_;
    std::function<void()> addJob_;
    PermissionCheck permitted_;
    QWidget* addButton_ = nullptr;
    QVBoxLayout* body_;
};

}  // namespace hm
