#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/billing/tax_rate.h"
#include "presentation/features/billing/editor/invoice_editor_line.h"

namespace hm {

struct Invoice;

// A check of the invoice editor that failed: the field ("description", "quantity", "price", "lines",
// "client", "total"), the line it belongs to (-1 for the form) and the catalogue key of its message.
struct InvoiceEditorIssue {
    QString field;
    int line = -1;
    QString message;
    bool operator==(const InvoiceEditorIssue&) const = default;
};

// The invoice editor's working copy and every figure worked out from it, without widgets: the screen shows
// what this holds and saves the body it builds, so the figures shown are the figures sent.
class InvoiceEditorModel {
public:
    struct Start {
        std::optional<QString> invoiceId;
        std::optional<QString> orderId;
        std::optional<QString> clientId;
        std::optional<QString> projectId;
        std::optional<QString> settingsCurrency;
        QDate today;
    };
    explicit InvoiceEditorModel(const Start& start);

    bool isEditing() const { return invoiceId_.has_value(); }
    const std::optional<QString>& invoiceId() const { return invoiceId_; }
    const std::optional<QString>& orderId() const { return orderId_; }
    bool jobFromRoute() const { return jobFromRoute_; }
    // The invoice's own currency, else the user's, else "USD".
    QString currencyCode() const;
    void setInvoiceCurrency(const QString& code);

    // ---- what the user edits
    QString invoiceNumber;
    QString poNumber;
    QString notes;
    QString terms;
    QString discountText;
    std::vector<JsonValue> attachments;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    QDate issueDate;
    QDate dueDate;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    bool billToShown = false;

    // ---- lines
    std::vector<InvoiceEditorLine>& lines() { return lines_; }
    const std::vector<InvoiceEditorLine>& lines() const { return lines_; }
    void addLine();
    // Nothing while only one line is left.
    void removeLine(int index);
    // An order's lines go on top; untouched blank lines give way to them.
    void takeOverOrderLines(const std::vector<InvoiceLineItem>& items, const QString& orderCurrency);

    // ---- loading
    void loadInvoice(const Invoice& invoice);
    // The company's defaults for a new invoice (notes, payment info, terms, due days, job files).
    void applyDefaults(const Json& defaults);
    // A client was reported by the client field or came with the job.
    void updateBillToFromClient(const std::optional<QString>& accountId,
                                const std::optional<QString>& accountName);
    // The client field reported a client (or none): the bill-to starts over, a job not fixed by the route
    // goes.
    void chooseClient(const std::optional<QString>& id, const std::optional<QString>& name);
    void chooseProject(const std::optional<QString>& id, const std::optional<QString>& name);
    // "client" forgets the account; "account" brings back the client's account.
    void chooseBillTo(const QString& type);

    // ---- tax
    bool taxOn() const { return taxOn_; }
    const std::optional<TaxRate>& selectedRate() const { return selectedRate_; }
    double taxAmount() const { return taxAmount_; }
    QString taxAmountText() const;
    void setTaxOn(bool on);
    void chooseRate(const std::optional<TaxRate>& rate);
    // The company's active rates were listed; the first non-empty list picks the default rate of a new
    // invoice, or the rate that matches an edited invoice's tax. True when something changed.
    bool applyActiveRates(const QList<TaxRate>& rates);
    // The tax follows the selected rate. An edited invoice whose tax matches no rate keeps its tax until a
    // rate is picked or the tax is switched off.
    void recalculateTax();

    // ---- figures
    double subtotal() const;
    double taxableSubtotal() const;
    double discount() const;
    double total() const;

    // ---- checks and saving
    QList<InvoiceEditorIssue> issues() const;
    Json body() const;

private:
    std::optional<QString> invoiceId_;
    std::optional<QString> orderId_;
    std::optional<QString> settingsCurrency_;
    std::optional<QString> invoiceCurrency_;
    bool jobFromRoute_ = false;
    std::vector<InvoiceEditorLine> lines_;
    bool taxOn_ = false;
    std::optional<TaxRate> selectedRate_;
    bool taxRatesSeen_ = false;
    bool keepStoredTax_ = false;
    double taxAmount_ = 0;
    // The chosen client's account, so choosing "account" again bills that account.
    std::optional<QString> clientAccountId_;
    std::optional<QString> clientAccountName_;
};

}  // namespace hm
