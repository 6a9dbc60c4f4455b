#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QWidget>
#include <exception>
#include <memory>
#include <optional>

#include "core/network/json_fwd.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

class ProjectAccessDataSource;
class ToggleSwitch;

namespace state {
class ProviderContainer;
}

// The people panel of one job: the company's switch for access by job (for those allowed to flip it),
// the job's team with each person's role on the job, and saving those roles. Everything lives in the
// panel; nothing is cached between openings.
class JobTeamView : public QWidget {
    Q_OBJECT
public:
    // Without a data source the run's ProjectAccessDataSource is used.
    JobTeamView(state::ProviderContainer& container, qint64 projectId,
                std::shared_ptr<ProjectAccessDataSource> source = nullptr, QWidget* parent = nullptr);
    ~JobTeamView() override;

    bool isBusy() const { return busy_; }
    // The role chosen for each person, in the team's order (none: not on this job).
    const QList<QPair<qint64, std::optional<QString>>>& roles() const { return roles_; }
    void setRole(qint64 userId, std::optional<QString> role);

    QCoro::Task<void> load();
    QCoro::Task<void> saveTeam();
    QCoro::Task<void> toggleAccess(bool enabled);

private:
    void take(const Json& answer);
    void render();
    QWidget* personRow(const Json& person, QWidget* parent);
    // Runs one action with the switch and the save button held; shows `ok` on success, the failure otherwise.
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> action, std::optional<QString> ok);

    state::ProviderContainer& container_;
    qint64 projectId_;
    std::shared_ptr<ProjectAccessDataSource> source_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<const Json> data_;  // the last answer; none before the first load
    QList<QPair<qint64, std::optional<QString>>> roles_;
    bool busy_ = false;
    std::exception_ptr error_;
    QWidget* content_ = nullptr;
};

}  // namespace hm
