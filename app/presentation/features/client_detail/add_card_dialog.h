#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <memory>
#include <optional>

#include "presentation/features/client_detail/client_detail_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

class CardPreview;
namespace state {
class ProviderSubscription;
}

// Takes a new card for the client and has the backend store it at the chosen gateway. Typed card details
// live only in the fields and the one request: they are never logged, and the fields are wiped once the
// card was saved and whenever the dialog closes.
class AddCardDialog : public QDialog {
public:
    AddCardDialog(ClientDetailContext context, QWidget* parent);
    ~AddCardDialog() override;

    // True when a card was saved here.
    static QCoro::Task<bool> show(ClientDetailContext context);

    QLineEdit* numberField() const { return number_; }
    QLineEdit* expiryField() const { return expiry_; }
    QLineEdit* cvcField() const { return cvc_; }
    QLineEdit* nameField() const { return name_; }
    std::optional<QString> selectedGateway() const { return gateway_; }
    bool isSaving() const { return saving_; }
    QCoro::Task<> save();

    void done(int result) override;

private:
    QWidget* buildFields();
    void renderGateways();
    void updatePreview();
    bool validate();
    void setSaving(bool saving);
    void wipeFields();
    QCoro::Task<> openGatewayForm(QString gateway);

    ClientDetailContext context_;
    QVBoxLayout* gatewaySection_;
    QLineEdit* number_;
    QLineEdit* expiry_;
    QLineEdit* cvc_;
    QLineEdit* name_;
    QLabel* numberError_;
    QLabel* expiryError_;
    QLabel* cvcError_;
    QCheckBox* makeDefault_;
    CardPreview* preview_;
    QPushButton* cancel_;
    QPushButton* saveButton_;
    std::optional<QString> gateway_;
    bool saving_ = false;
    std::unique_ptr<state::ProviderSubscription> gatewaysWatch_;
};

}  // namespace hm
