#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hm {

class AppFormField;
class PaymentPlanEditorRows;

// Redistributes what is left to pay over the unpaid instalments; rows may be added and removed, and Save
// waits until they add up to what they did when it opened.
class PaymentPlanEditorDialog : public QDialog {
public:
    PaymentPlanEditorDialog(std::shared_ptr<PaymentPlanEditorRows> rows, QString currency,
                            QWidget* parent = nullptr);

    QPushButton* saveButton() const { return save_; }
    QLabel* remainderLabel() const { return remainder_; }
    // Types an amount into a row as the user would.
    void setAmount(int index, const QString& text);
    void addRow();
    void removeRow(int index);

    static QCoro::Task<bool> ask(QWidget* context, std::shared_ptr<PaymentPlanEditorRows> rows,
                                 QString currency);

private:
    void rebuildRows();
    void refreshRemainder();

    std::shared_ptr<PaymentPlanEditorRows> rows_;
    QString currency_;
    QVBoxLayout* list_ = nullptr;
    QList<AppFormField*> fields_;
    QLabel* remainder_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace hm
