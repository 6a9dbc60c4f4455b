#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/services/position_source.h"
#include "data/json/json_fwd.h"
#include "presentation/features/crew_time/crew_clock_state.h"
#include "presentation/features/crew_time/punch_dialogs.h"

class QCheckBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class WrapLayout;

// A crew lead punches several people at once: clock in to a job, breaks, a job switch, clock out with the
// injury question for each. The backend decides who each punch applies to and reports how many it made and
// how many it skipped; the screen shows those counts and reloads the crew.
class CrewClockScreen : public QWidget {
public:
    struct Hooks {
        std::function<QCoro::Task<std::optional<DevicePosition>>()> position;
        std::function<QCoro::Task<std::optional<JobChoice>>(QWidget*, QList<NearbyJob>)> pickJob;
        std::function<QCoro::Task<std::optional<PunchFields>>(QWidget*, QString name)> askInjury;
        static Hooks defaults();
    };

    explicit CrewClockScreen(state::ProviderContainer& container, Hooks hooks = Hooks::defaults(),
                             QWidget* parent = nullptr);

    // `action`: "check-in", "start-break", "end-break", "check-out" or "switch".
    QCoro::Task<void> run(QString action);
    const QList<qint64>& selection() const { return selection_; }
    bool busy() const { return busy_; }

private:
    void showData();
    void setSelected(qint64 userId, bool selected);
    void selectAll(bool all);
    void refreshSelection();
    void refreshActions();
    QWidget* personRow(const CrewMember& member);
    // The job a check-in or switch goes to, with the device position when there is one; none cancels.
    QCoro::Task<std::optional<Json>> jobFields();

    state::ProviderContainer& container_;
    Hooks hooks_;
    QList<CrewMember> crew_;
    QList<qint64> selection_;
    bool busy_ = false;
    QStackedWidget* body_;
    QLabel* failure_;
    QCheckBox* all_;
    QVBoxLayout* list_;
    QWidget* actions_;
    WrapLayout* actionLayout_;
};

}  // namespace hm
