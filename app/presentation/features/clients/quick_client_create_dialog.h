#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/crm/account.h"
#include "data/models/crm/client.h"
#include "presentation/common/selectors/address_lookup.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppFormField;
class AppLoader;
class FieldFrame;
class InputBox;
class AddressAutocompleteField;
class PhoneInputField;
struct AddressDetails;

struct QuickClientCreateOptions {
    std::optional<QString> accountId{};
    std::optional<QString> accountName{};
    std::optional<QString> initialName{};
    AddressLookup addressLookup{};  // absent lookups: the street field offers no suggestions
    // The pause after the last keystroke before the name is looked up among the existing clients.
    int duplicateDelayMs = 2000;
};

// Creates a client without leaving the flow that needs one: name, e-mail, phone, bill-to account and
// address. While the name is typed it offers clients that already exist under a similar name; choosing
// one hands that client back instead of creating a new one.
class QuickClientCreateDialog : public QWidget {
    Q_OBJECT
public:
    using Close = std::function<void(std::optional<Client>)>;

    QuickClientCreateDialog(state::ProviderContainer& container, QuickClientCreateOptions options,
                            Close close, QWidget* parent = nullptr);
    ~QuickClientCreateDialog() override;

    using QWidget::show;
    // Opens the dialog as a bottom sheet; gives the created or chosen client, or none when dismissed.
    static QCoro::Task<std::optional<Client>> show(QWidget* context, state::ProviderContainer& container,
                                                   QuickClientCreateOptions options = {});

    // The sheet went away without a result: no search starts any more and late answers change nothing.
    // A creation already sent still completes on the backend.
    void dismiss();
    bool isClosed() const { return closed_; }

    static constexpr double kSheetCornerRadius = 20;
    static constexpr int kDuplicatesShown = 3;

    QCoro::Task<> submit();
    bool isSubmitting() const { return submitting_; }
    bool isChecking() const { return checking_; }
    const QList<Client>& duplicates() const { return duplicates_; }
    const std::optional<QString>& selectedAccountId() const { return accountId_; }
    const std::optional<QString>& selectedAccountName() const { return accountName_; }
    AppFormField* nameField() const { return name_; }
    AppFormField* emailField() const { return email_; }
    AppFormField* zipField() const { return zip_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* cancelButton() const { return cancel_; }
    InputBox* accountBox() const { return accountBox_; }
    QWidget* duplicateWarning() const { return warning_; }
    void onAddressSelected(const AddressDetails& details);

private:
    void onNameChanged(const QString& text);
    QCoro::Task<> runDuplicateCheck(quint64 generation);
    QCoro::Task<QList<Client>> findDuplicateClients(QString name);
    QCoro::Task<> preselectAccountMatching(QString name);
    QCoro::Task<> showAccountPicker();
    void refreshDuplicates();
    void refreshAccount();
    void refreshButtons();
    void finish(std::optional<Client> client);

    state::ProviderContainer& container_;
    QuickClientCreateOptions options_;
    Close close_;
    bool closed_ = false;
    AppFormField* name_;
    AppFormField* email_;
    PhoneInputField* phone_;
    AddressAutocompleteField* street_;
    AppFormField* city_;
    AppFormField* state_;
    AppFormField* zip_;
    FieldFrame* accountFrame_;
    InputBox* accountBox_;
    QVBoxLayout* duplicateHost_;
    QWidget* warning_ = nullptr;
    QPushButton* cancel_;
    QPushButton* create_;
    AppLoader* createSpinner_;
    std::optional<QString> phoneValue_;
    std::optional<QString> accountId_;
    std::optional<QString> accountName_;
    bool submitting_ = false;
    bool checking_ = false;
    QList<Client> duplicates_;
    QTimer debounce_;
    quint64 generation_ = 0;
    std::optional<double> latitude_;
    std::optional<double> longitude_;
    std::optional<QString> formattedAddress_;
};

// The one account the typed name designates: the only exact (trimmed, lower-cased) name match, else the
// only name that starts with it; none for fewer than 3 characters or several candidates.
std::optional<Account> accountMatchingTypedName(const QList<Account>& accounts, const QString& typedName);

}  // namespace hm
