#pragma once

#include <QWidget>
#include <memory>

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The job's audit log in the order received, for the History tab of the progress card.
class ProjectHistoryList : public QWidget {
public:
    ProjectHistoryList(state::ProviderContainer& container, QString projectId, QWidget* parent = nullptr);
    ~ProjectHistoryList() override;

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QWidget* body_ = nullptr;
};

}  // namespace hm
