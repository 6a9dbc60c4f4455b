#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/datasources/crm_datasource.h"
#include "data/models/crm/account.h"
#include "presentation/common/selectors/address_lookup.h"

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;
class QPushButton;
class QLabel;

namespace hm {

class AppBottomSheet;
class AppFormField;
class PhoneInputField;
struct AddressDetails;

// The bill-to account picker of the client form: the company's accounts with a search, and a short form
// that creates an account on the spot and hands it straight back.
class AccountSelectorSheet : public QWidget {
public:
    struct Callbacks {
        std::function<void(const Account&)> selected;
        std::function<void(const Account&)> created;
        std::function<QCoro::Task<Account>(AccountFields)> createAccount;
        AddressLookup addressLookup;
    };

    AccountSelectorSheet(AppBottomSheet* sheet, QList<Account> accounts, std::optional<QString> selectedId,
                         Callbacks callbacks, QWidget* parent = nullptr);

    using QWidget::show;
    // Opens the sheet over `context`; completes when it has closed.
    static QCoro::Task<void> show(QWidget* context, QList<Account> accounts,
                                  std::optional<QString> selectedId, Callbacks callbacks);
    // The accounts a query keeps: trimmed and lower-cased, matched anywhere in the lower-cased name.
    static QList<Account> filtered(const QList<Account>& accounts, const QString& query);

    bool isCreating() const { return creating_; }
    bool isSaving() const { return saving_; }
    void setCreating(bool creating);
    void setQuery(const QString& query);
    QList<QPushButton*> rows() const;
    AppFormField* accountNameField() const { return name_; }
    AppFormField* accountEmailField() const { return email_; }
    void onAddressSelected(const AddressDetails& address);
    QCoro::Task<void> createAccount();

private:
    void rebuildHeader();
    void rebuildList();
    QWidget* buildCreateForm();

    AppBottomSheet* sheet_;
    QList<Account> accounts_;
    std::optional<QString> selectedId_;
    Callbacks callbacks_;
    bool creating_ = false;
    bool saving_ = false;
    QString query_;
    QWidget* header_ = nullptr;
    QVBoxLayout* headerLayout_ = nullptr;
    QWidget* search_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    AppFormField* name_ = nullptr;
    AppFormField* email_ = nullptr;
    AppFormField* website_ = nullptr;
    QWidget* street_ = nullptr;
    AppFormField* line2_ = nullptr;
    AppFormField* city_ = nullptr;
    AppFormField* state_ = nullptr;
    AppFormField* zip_ = nullptr;
    AppFormField* country_ = nullptr;
    AppFormField* notes_ = nullptr;
    QPushButton* createButton_ = nullptr;
    PhoneInputField* phoneField_ = nullptr;
    std::optional<QString> phone_;
    std::optional<double> latitude_;
    std::optional<double> longitude_;
    std::optional<QString> formattedAddress_;
};

}  // namespace hm
