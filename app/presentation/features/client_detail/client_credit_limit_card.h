#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>

#include "presentation/features/client_detail/client_detail_context.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hm {

// How much of the client's limit the pending amount uses, 0..1 (0 for a limit of 0 or less).
double clientCreditUsage(const Client& client);
// The client buys under a limit: the limit is switched on and has an amount.
bool hasActiveCreditLimit(const Client& client);

// The credit limit card: the limit against the pending amount, and (for users who may edit clients) the
// menu that sets or removes it.
QWidget* buildClientCreditLimitCard(const ClientDetailContext& context);

// Sets the client's credit limit. Save sends only an amount above 0; the dialog closes once the backend
// took it.
class CreditLimitDialog : public QDialog {
public:
    CreditLimitDialog(const ClientDetailContext& context, QWidget* parent);

    QLineEdit* amountField() const { return amount_; }
    QPlainTextEdit* notesField() const { return notes_; }
    bool isSaving() const { return saving_; }
    QCoro::Task<> save();

private:
    void setSaving(bool saving);

    state::ProviderContainer* container_;
    QPointer<QWidget> page_;
    QString clientId_;
    QLineEdit* amount_;
    QPlainTextEdit* notes_;
    QPushButton* cancel_;
    QPushButton* saveButton_;
    bool saving_ = false;
};

}  // namespace hm
