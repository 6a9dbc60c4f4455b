#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "presentation/features/project_estimate/project_estimate_detail_screen.h"

namespace hm {

class AppDropdownField;
class AppFormField;

// Records a payment against a job estimate: amount (the estimate's total to start with), method and an
// optional reference.
class EstimatePaymentDialog : public QDialog {
public:
    EstimatePaymentDialog(const ProjectEstimate& estimate, QWidget* parent = nullptr);

    AppFormField* amountField() const { return amount_; }
    void setMethod(const QString& method) { method_ = method; }
    std::optional<EstimatePaymentEntry> answer() const { return answer_; }
    void submit();

    static QCoro::Task<std::optional<EstimatePaymentEntry>> ask(QWidget* context, ProjectEstimate estimate);
    // The notes editor of the estimate page: the edited text trimmed, or none when cancelled.
    static QCoro::Task<std::optional<QString>> askNotes(QWidget* context, QString notes);

private:
    AppFormField* amount_;
    AppFormField* reference_;
    QString method_;
    std::optional<EstimatePaymentEntry> answer_;
};

}  // namespace hm
