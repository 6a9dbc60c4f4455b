#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/scheduling/cascade_plan.h"
#include "presentation/features/calendar/widgets/cascade_reschedule_result.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A fresh dry run for the mode and the ticked confirmed followers; none when it failed.
using CascadePlanFetch =
    std::function<QCoro::Task<std::optional<CascadePlan>>(QString mode, QStringList includeConfirmedIds)>;

// Shows the followers a move would carry along and lets the user pick the mode ("preserve_gaps" or
// "recompute_workflow") and the client-confirmed followers to move too. Every change asks for a new dry
// run; only the latest answer is shown, and "Reschedule all" waits for it.
class CascadeRescheduleDialog : public QDialog {
    Q_OBJECT
public:
    CascadeRescheduleDialog(CascadePlan plan, QDate newDate, QString label, CascadePlanFetch fetch,
                            QWidget* parent = nullptr);

    void chooseMode(const QString& mode);
    void setIncluded(const QString& followerId, bool included);
    CascadeRescheduleResult answer() const;
    bool keptAsIs() const { return keptAsIs_; }

    const CascadePlan& plan() const { return plan_; }
    bool loading() const { return loading_; }
    QPushButton* applyButton() const { return apply_; }

    // A date text in the locale's "yMMMd"; any other text unchanged.
    static QString followerDateText(const QString& text);

private:
    void refreshPlan();
    QCoro::Task<> fetchPlan(int request, QString mode, QStringList ids);
    void showPlan();

    CascadePlan plan_;
    CascadePlanFetch fetch_;
    QString mode_ = QStringLiteral("preserve_gaps");
    QStringList included_;
    bool loading_ = false;
    int requestCounter_ = 0;
    bool keptAsIs_ = false;
    QRadioButton* keepGaps_ = nullptr;
    QRadioButton* workflow_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QPushButton* apply_ = nullptr;
};

// The dialog for a plan already fetched: the answer, or none when it was closed without a choice.
QCoro::Task<std::optional<CascadeRescheduleResult>> showCascadeRescheduleDialog(
    QString activityId, QWidget* context, CascadePlan plan, QDate newDate, std::optional<QString> newTime,
    QString label, state::ProviderContainer& container);

}  // namespace hm
