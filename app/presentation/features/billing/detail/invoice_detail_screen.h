#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "presentation/features/billing/billing_list_hooks.h"
#include "presentation/features/billing/detail/installment_actions.h"

class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
struct ConfirmationOptions;
struct Invoice;
struct Payment;
struct SendInvoiceResult;
struct SendInvoiceSetup;
class InvoiceActionBar;
class InvoiceQuickBooksRow;

// What the invoice detail page reaches outside the state container; everything has a working default.
struct InvoiceDetailServices {
    BillingListHooks hooks;
    std::function<void(const QString& location)> go;
    // Leaves the page (pops, or goes to the invoices list when there is nothing to go back to).
    std::function<void()> close;
    std::function<QCoro::Task<std::optional<SendInvoiceResult>>(QWidget*, SendInvoiceSetup setup)> askSend;
    // Renders the PDFs of a send; the default uploads them (see shareInvoicePdfsForSend).
    std::function<QCoro::Task<Json>(QWidget*, QString invoiceId, Json sendBody)> preparePdfs;
    // Exports the invoice's PDF: the export dialog with its live preview on wide windows, else the options,
    // then the file shared (`preview` false) or previewed.
    std::function<QCoro::Task<>(QWidget*, QString invoiceId, bool preview)> exportPdf;
    std::function<std::optional<QDate>(QWidget*, QDate initial)> pickDueDate;
    // The yes/no question before a QuickBooks export.
    std::function<QCoro::Task<bool>(QWidget* context, ConfirmationOptions options)> confirm;
    std::function<QCoro::Task<>(QWidget* context)> quickBooksNotConnected;
    // The job picker of the associate-to-job button; empty: the client's jobs in a list.
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context, QString clientId)> pickProject;
    // The questions of the payment plan card; its hooks default to the page's.
    InstallmentActionServices planActions;

    // `screen` is the page the defaults act for; an embedded one closes within its dialog.
    void fillDefaults(state::ProviderContainer& container, QWidget* screen, bool embedded);
};

// One invoice: header with status and dates, bill-to and client, lines, money summary, payment plan, the
// payments received and the bar of next steps, with the document actions in the app bar.
class InvoiceDetailScreen : public QWidget {
public:
    InvoiceDetailScreen(state::ProviderContainer& container, QString invoiceId, bool embedded = false,
                        InvoiceDetailServices services = {}, QWidget* parent = nullptr);
    ~InvoiceDetailScreen() override;

    const QString& invoiceId() const { return invoiceId_; }
    InvoiceActionBar* actionBar() const;
    // The header's QuickBooks row; none when the invoice has no link with QuickBooks to show.
    InvoiceQuickBooksRow* quickBooksRow() const;
    // The app bar's steps ("dashboard", "send", "edit", "preview", "download", "delete").
    QStringList appBarSteps() const;
    QCoro::Task<> runStep(QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void present(const std::optional<Invoice>& invoice, std::exception_ptr failure, bool loading);
    void rebuildAppBar(bool withActions);
    QWidget* buildBody(const Invoice& invoice);
    QWidget* buildPayments(const Invoice& invoice);
    QWidget* buildCommunication(const Invoice& invoice);
    QCoro::Task<> deleteInvoice();
    QCoro::Task<> sendInvoice(bool resend, bool toBillTo);
    QCoro::Task<> activateInvoice();
    QCoro::Task<> exportToQuickBooks();
    QCoro::Task<> paymentLink(bool open);
    QCoro::Task<> textPaymentLink();
    QCoro::Task<> editDueDate();
    void openEditor();
    void recordPayment();
    void openPlan();
    bool mayEdit() const;
    bool moneyShown() const;

    state::ProviderContainer& container_;
    QString invoiceId_;
    bool embedded_ = false;
    InvoiceDetailServices services_;
    QWidget* appBar_ = nullptr;
    QHBoxLayout* appActions_ = nullptr;
    QVBoxLayout* page_ = nullptr;
    QWidget* content_ = nullptr;
    QPointer<InvoiceActionBar> actionBar_;
    QPointer<InvoiceQuickBooksRow> quickBooksRow_;
    std::unique_ptr<InstallmentActions> installmentActions_;
    std::shared_ptr<Invoice> invoice_;
    std::shared_ptr<const QList<Payment>> payments_;
    std::exception_ptr paymentsFailure_;
    bool paymentsLoading_ = true;
    bool wide_ = false;
};

}  // namespace hm
