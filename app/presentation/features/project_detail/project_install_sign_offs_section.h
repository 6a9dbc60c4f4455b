#pragma once

#include <QWidget>
#include <memory>

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The job's install sign-offs: title, number (or id) and status as stored, and whether the client accepted
// or rejected the work.
class ProjectInstallSignOffsSection : public QWidget {
public:
    ProjectInstallSignOffsSection(state::ProviderContainer& container, QString projectId,
                                  QWidget* parent = nullptr);
    ~ProjectInstallSignOffsSection() override;

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QWidget* body_ = nullptr;
};

}  // namespace hm
