#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

class QCheckBox;

namespace hm {

// Confirms the deletion of a payment that is linked to a QuickBooks payment, asking whether the payment is
// deleted in QuickBooks too.
class DeletePaymentDialog : public QDialog {
public:
    using QDialog::show;
    DeletePaymentDialog(const QString& amountText, QWidget* parent);

    bool alsoInQuickBooks() const;

    // Absent: keep the payment. False: delete it here only. True: delete it here and in QuickBooks. A
    // payment without a QuickBooks id gets the shared delete confirmation and never true.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString amountText,
                                                 std::optional<QString> quickbooksPaymentId);

private:
    QCheckBox* quickBooks_;
};

}  // namespace hm
