#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/json/json_fwd.h"
#include "data/models/project/project_estimate.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A payment recorded against a job estimate.
struct EstimatePaymentEntry {
    double amount = 0;
    QString method;
    QString reference;
};

// What the job estimate page needs from outside the state container; everything has a working default.
struct ProjectEstimateServices {
    std::function<void()> leave;  // back when possible, else to the jobs list
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString title, QString message)> confirmDelete;
    std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString notes)> editNotes;
    std::function<QCoro::Task<std::optional<EstimatePaymentEntry>>(QWidget*, ProjectEstimate)> askPayment;
    std::function<QDate()> today;

    void fillDefaults();
};

// One job estimate: header, lines, totals, notes and dates, with send, accept, export, payment and delete
// in its menu and quick edits of the expiry date and the notes.
class ProjectEstimateDetailScreen : public QWidget {
public:
    ProjectEstimateDetailScreen(state::ProviderContainer& container, QString id, std::optional<QString> jobId,
                                ProjectEstimateServices services = {}, QWidget* parent = nullptr);

    // "send", "accept", "qb", "payment" or "delete".
    QCoro::Task<> runAction(QString key);
    QCoro::Task<> editValidUntil();
    QCoro::Task<> editNotes();
    const std::optional<ProjectEstimate>& estimate() const { return estimate_; }

    static QString titleOf(const ProjectEstimate& estimate);
    static double lineUnitPrice(const Json& line);
    static double lineTotal(const Json& line);

private:
    void showValue(const state::AsyncValue<ProjectEstimate>& value);
    QWidget* buildPage(const ProjectEstimate& estimate);
    void refresh();
    QString money(double amount) const;
    QCoro::Task<bool> perform(std::function<QCoro::Task<>()> call, QString success);

    state::ProviderContainer& container_;
    QString id_;
    std::optional<QString> jobId_;
    ProjectEstimateServices services_;
    std::optional<ProjectEstimate> estimate_;
    QVBoxLayout* body_ = nullptr;
};

}  // namespace hm
