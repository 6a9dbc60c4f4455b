#pragma once

#include <QWidget>
#include <memory>

#include "presentation/features/project_detail/project_detail_actions.h"

namespace hm {

namespace state {
class ProviderSubscription;
}

// The photos taken on the job's activities, one strip per activity in the backend's order.
class ProjectActivityPhotosSection : public QWidget {
public:
    ProjectActivityPhotosSection(state::ProviderContainer& container, QString projectId,
                                 ProjectDetailHooks hooks, QWidget* parent = nullptr);
    ~ProjectActivityPhotosSection() override;

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    ProjectDetailHooks hooks_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QWidget* body_ = nullptr;
};

}  // namespace hm
