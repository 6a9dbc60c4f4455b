#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/crm_datasource.h"

class QCheckBox;
class QPushButton;
class QLabel;

namespace hm {

class AppDropdownField;
class AppFormField;
class CrmRepository;
class InputBox;

// The deposit a quote asks for.
struct ManualDepositRequest {
    QString quoteId;
    double amount = 0;  // the requested deposit
    QString currency;   // the quote's currency code; only pre-fills the amount
    std::optional<QString> quoteNumber{};
};

// What the dialog needs of the signed-in user and the company.
struct ManualDepositEnvironment {
    CurrencyFormatContext money{QStringLiteral("USD"), LocaleId::fromTag(QStringLiteral("en-US"))};
    DateFormatContext dates{LocaleId::fromTag(QStringLiteral("en-US")), QStringLiteral("24h")};
    // The QuickBooks connection's isActive as the dialog opens; absent when the company has no connection.
    std::optional<bool> quickBooksActive;
    // The date picker (first and last date are the limits); the calendar dialog when not set.
    std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
};

// Office staff record a deposit the client paid outside the system (cash, check, transfer) against a
// quote. Completes with true once the backend recorded it; a failure keeps the dialog open with
// everything entered.
class RecordManualDepositDialog : public QDialog {
public:
    using QDialog::show;
    using Recorder = std::function<QCoro::Task<void>(ManualQuoteDeposit)>;

    RecordManualDepositDialog(ManualDepositRequest request, ManualDepositEnvironment environment,
                              Recorder recorder, QWidget* parent);

    static QCoro::Task<bool> show(QWidget* context, ManualDepositRequest request,
                                  ManualDepositEnvironment environment, Recorder recorder);
    // Records through the CRM repository.
    static Recorder recorderFor(std::shared_ptr<CrmRepository> repository);

    // The connection finished loading or changed after the dialog opened: only shows or hides the box.
    void setQuickBooksActive(bool active);
    double amount() const;
    bool isSubmitting() const { return submitting_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildContent();
    void refresh();
    QCoro::Task<void> submit();
    void pickDate();

    ManualDepositRequest request_;
    ManualDepositEnvironment environment_;
    Recorder recorder_;
    std::optional<QString> paymentMethod_;
    QDateTime paymentDate_;
    bool exportQuickBooks_ = false;
    bool submitting_ = false;

    AppFormField* amountField_ = nullptr;
    AppDropdownField* methodField_ = nullptr;
    AppFormField* referenceField_ = nullptr;
    AppFormField* notesField_ = nullptr;
    InputBox* dateBox_ = nullptr;
    QLabel* dateText_ = nullptr;
    QCheckBox* exportBox_ = nullptr;
    QWidget* exportRow_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* record_ = nullptr;
    QWidget* spinner_ = nullptr;
};

}  // namespace hm
