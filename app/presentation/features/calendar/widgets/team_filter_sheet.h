#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/models/scheduling/week_schedule.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Departments and facilities as quick groups, in first-seen order; a department and a facility of the
// same name are one group (a member in both is counted twice, as the group's chip says).
std::vector<std::pair<QString, QList<qint64>>> teamFilterGroups(const std::vector<MemberSchedule>& members);

// Who the week board shows: a switch per member, quick groups, "Show All" and saved presets. Every change
// goes to the user's week board preferences at once; a failed save is reported and undone there.
class TeamFilterSheet : public QWidget {
    Q_OBJECT
public:
    using NameQuestion = std::function<QCoro::Task<std::optional<QString>>(QWidget* context)>;
    TeamFilterSheet(state::ProviderContainer& container, std::vector<MemberSchedule> members,
                    QWidget* parent = nullptr);

    // Tests answer the preset name instead of a person.
    static void setNameQuestion(NameQuestion question);
    QString countText() const { return count_; }

private:
    void rebuild();
    void run(std::function<QCoro::Task<>()> action);
    QList<qint64> allIds() const;

    state::ProviderContainer& container_;
    std::vector<MemberSchedule> members_;
    QVBoxLayout* body_ = nullptr;
    QWidget* content_ = nullptr;
    QString count_;
};

// Opens the sheet over the members of the board and completes when it closes.
QCoro::Task<> showTeamFilterSheet(QWidget* context, state::ProviderContainer& container,
                                  std::vector<MemberSchedule> members);

}  // namespace hm
