#include "presentation/features/billing/editor/invoice_editor_model.h"

#include <cmath>

#include "core/utils/decimal_rounding.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "presentation/common/forms/currency_input_formatter.h"

namespace hm {
namespace {

std::optional<QString> invoiceEditorTextOrNone(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

Json invoiceEditorTextOrNull(const QString& text) {
    if (text.isEmpty()) return nullptr;
    return text.toStdString();
}

QString invoiceEditorJsonText(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

QDate invoiceEditorLocalDate(const DateTime& value) {
    const DateTime local = value.toLocal();
    return QDate(local.year(), local.month(), local.day());
}

}  // namespace

InvoiceEditorModel::InvoiceEditorModel(const Start& start)
    : invoiceId_(invoiceEditorTextOrNone(start.invoiceId))
    , orderId_(invoiceEditorTextOrNone(start.orderId))
    , settingsCurrency_(invoiceEditorTextOrNone(start.settingsCurrency)) {
    clientId = invoiceEditorTextOrNone(start.clientId);
    projectId = invoiceEditorTextOrNone(start.projectId);
    jobFromRoute_ = projectId.has_value();
    issueDate = start.today;
    dueDate = start.today.addDays(30);
    discountText = CurrencyInputFormatter::fieldText(currencyCode(), 0);
    addLine();
}

QString InvoiceEditorModel::currencyCode() const {
    if (invoiceCurrency_) return *invoiceCurrency_;
    if (settingsCurrency_) return *settingsCurrency_;
    return QStringLiteral("USD");
}

void InvoiceEditorModel::setInvoiceCurrency(const QString& code) {
    invoiceCurrency_ = invoiceEditorTextOrNone(code);
}

void InvoiceEditorModel::addLine() {
    lines_.push_back(InvoiceEditorLine::blank(currencyCode()));
}

void InvoiceEditorModel::removeLine(int index) {
    if (lines_.size() < 2 || index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_.erase(lines_.begin() + index);
    recalculateTax();
}

void InvoiceEditorModel::takeOverOrderLines(const std::vector<InvoiceLineItem>& items,
                                            const QString& orderCurrency) {
    if (items.empty()) return;
    if (!orderCurrency.isEmpty()) setInvoiceCurrency(orderCurrency);
    std::vector<InvoiceEditorLine> taken;
    taken.reserve(items.size());
    for (const InvoiceLineItem& item : items)
        taken.push_back(InvoiceEditorLine::fromModel(item, currencyCode()));
    std::erase_if(lines_, [](const InvoiceEditorLine& line) { return line.isBlank(); });
    lines_.insert(lines_.begin(), taken.begin(), taken.end());
    recalculateTax();
}

void InvoiceEditorModel::loadInvoice(const Invoice& invoice) {
    setInvoiceCurrency(invoice.currency);
    invoiceNumber = invoice.invoiceNumber;
    poNumber = invoice.poNumber.value_or(QString());
    clientId = invoiceEditorTextOrNone(invoice.clientId);
    clientName = invoice.clientName;
    projectId = invoiceEditorTextOrNone(invoice.projectId);
    projectName = invoice.projectName;
    attachments = invoice.attachments;
    notes = invoice.notes.value_or(QString());
    taxOn_ = invoice.tax > 0;
    keepStoredTax_ = taxOn_;
    terms = invoice.terms.value_or(QString());
    taxAmount_ = invoice.tax;
    discountText = CurrencyInputFormatter::fieldText(currencyCode(), invoice.discountAmount);
    issueDate = invoiceEditorLocalDate(invoice.issueDate);
    dueDate = invoiceEditorLocalDate(invoice.dueDate);
    billToType = invoice.billToType;
    billToAccountId = invoiceEditorTextOrNone(invoice.billToAccountId);
    if (invoice.billToAccount && invoice.billToAccount->isObject()) {
        billToAccountName = invoiceEditorJsonText(invoice.billToAccount->get(), "name");
        billToShown = true;
        clientAccountId_ = billToAccountId;
        clientAccountName_ = billToAccountName;
    }
    lines_.clear();
    for (const InvoiceLineItem& item : invoice.lineItems)
        lines_.push_back(InvoiceEditorLine::fromModel(item, currencyCode()));
}

void InvoiceEditorModel::applyDefaults(const Json& defaults) {
    if (!defaults.is_object() || defaults.empty()) return;
    if (notes.isEmpty()) {
        QStringList parts;
        for (const char* key : {"default_notes", "default_payment_info"}) {
            const QString text = invoiceEditorJsonText(defaults, key);
            if (!text.isEmpty()) parts << text;
        }
        if (!parts.isEmpty()) notes = parts.join(QStringLiteral("\n\n"));
    }
    const QString defaultTerms = invoiceEditorJsonText(defaults, "default_terms");
    if (terms.isEmpty() && !defaultTerms.isEmpty()) terms = defaultTerms;
    const auto dueDays = defaults.find("default_due_days");
    if (dueDays != defaults.end() && dueDays->is_number_integer())
        dueDate = issueDate.addDays(dueDays->get<qint64>());
    const auto files = defaults.find("project_files");
    if (files != defaults.end() && files->is_array()) {
        for (const Json& file : *files) {
            if (!file.is_object()) continue;
            Json attachment = Json::object();
            attachment["project_file_id"] =
                file.contains("id") ? file["id"] : file.value("project_file_id", Json());
            attachment["name"] = invoiceEditorJsonText(file, "name").toStdString();
            attachment["url"] = invoiceEditorJsonText(file, "url").toStdString();
            attachment["size"] = file.value("size", Json());
            attachment["mime_type"] = file.value("mime_type", Json());
            attachments.emplace_back(std::move(attachment));
        }
    }
}

void InvoiceEditorModel::updateBillToFromClient(const std::optional<QString>& accountId,
                                                const std::optional<QString>& accountName) {
    if (accountId && !accountId->isEmpty()) {
        clientAccountId_ = accountId;
        clientAccountName_ = accountName.value_or(QString());
        billToShown = true;
        if (!isEditing() && !billToAccountId) {
            billToType = QStringLiteral("account");
            billToAccountId = accountId;
            billToAccountName = clientAccountName_;
        } else if (billToAccountId) {
            billToAccountName = clientAccountName_;
        }
        return;
    }
    clientAccountId_.reset();
    clientAccountName_.reset();
    billToShown = false;
    billToType = QStringLiteral("client");
    billToAccountId.reset();
    billToAccountName.reset();
}

void InvoiceEditorModel::chooseClient(const std::optional<QString>& id, const std::optional<QString>& name) {
    clientId = invoiceEditorTextOrNone(id);
    clientName = name;
    if (projectId && !jobFromRoute_) {
        projectId.reset();
        projectName.reset();
    }
    billToShown = false;
    billToType = QStringLiteral("client");
    billToAccountId.reset();
    billToAccountName.reset();
    clientAccountId_.reset();
    clientAccountName_.reset();
}

void InvoiceEditorModel::chooseProject(const std::optional<QString>& id, const std::optional<QString>& name) {
    projectId = invoiceEditorTextOrNone(id);
    projectName = projectId ? name : std::nullopt;
}

void InvoiceEditorModel::chooseBillTo(const QString& type) {
    billToType = type;
    if (type == u"client") {
        billToAccountId.reset();
    } else if (!billToAccountId && clientAccountId_) {
        billToAccountId = clientAccountId_;
        billToAccountName = clientAccountName_;
    }
}

QString InvoiceEditorModel::taxAmountText() const {
    return CurrencyInputFormatter::fieldText(currencyCode(), taxAmount_);
}

void InvoiceEditorModel::setTaxOn(bool on) {
    taxOn_ = on;
    keepStoredTax_ = false;
    if (on) {
        recalculateTax();
        return;
    }
    selectedRate_.reset();
    taxAmount_ = 0;
}

void InvoiceEditorModel::chooseRate(const std::optional<TaxRate>& rate) {
    selectedRate_ = rate;
    if (rate) keepStoredTax_ = false;
    recalculateTax();
}

bool InvoiceEditorModel::applyActiveRates(const QList<TaxRate>& rates) {
    if (taxRatesSeen_ || rates.isEmpty()) return false;
    taxRatesSeen_ = true;
    if (!isEditing() && !selectedRate_ && !taxOn_) {
        auto it =
            std::find_if(rates.begin(), rates.end(), [](const TaxRate& r) { return r.taxPercentage > 0; });
        const TaxRate& first = it != rates.end() ? *it : rates.front();
        if (first.taxPercentage <= 0) return false;
        taxOn_ = true;
        selectedRate_ = first;
        recalculateTax();
        return true;
    }
    if (isEditing() && taxOn_ && !selectedRate_) {
        const double base = taxableSubtotal();
        if (base <= 0) return false;
        const double effective = taxAmount_ / base * 100;
        for (const TaxRate& rate : rates) {
            // Less than a tenth of a point apart; the margin keeps 5.1 against 5.0 out despite binary
            // rounding.
            if (std::abs(rate.taxPercentage - effective) < 0.1 - 1e-9) {
                selectedRate_ = rate;
                keepStoredTax_ = false;
                return true;
            }
        }
    }
    return false;
}

void InvoiceEditorModel::recalculateTax() {
    if (taxOn_ && selectedRate_) {
        taxAmount_ = roundHalfAwayFromZero(taxableSubtotal() * selectedRate_->taxPercentage / 100, 2);
    } else if (!(taxOn_ && keepStoredTax_)) {
        taxAmount_ = 0;
    }
}

double InvoiceEditorModel::subtotal() const {
    double sum = 0;
    for (const InvoiceEditorLine& line : lines_) sum += line.total();
    return roundHalfAwayFromZero(sum, 2);
}

double InvoiceEditorModel::taxableSubtotal() const {
    double sum = 0;
    for (const InvoiceEditorLine& line : lines_) {
        if (line.taxable) sum += line.total();
    }
    return sum;
}

double InvoiceEditorModel::discount() const {
    return CurrencyInputFormatter::parse(discountText);
}

double InvoiceEditorModel::total() const {
    return roundHalfAwayFromZero(subtotal() + taxAmount_ - discount(), 2);
}

QList<InvoiceEditorIssue> InvoiceEditorModel::issues() const {
    QList<InvoiceEditorIssue> found;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const InvoiceEditorLine& line = lines_[i];
        if (line.description.isEmpty())
            found.append({QStringLiteral("description"), i, QStringLiteral("pleaseEnterDescription")});
        if (line.quantityText.trimmed().isEmpty())
            found.append({QStringLiteral("quantity"), i, QStringLiteral("required")});
        else if (!line.quantity() || *line.quantity() <= 0)
            found.append({QStringLiteral("quantity"), i, QStringLiteral("invalid")});
        if (line.priceText.trimmed().isEmpty())
            found.append({QStringLiteral("price"), i, QStringLiteral("required")});
        else if (line.unitPrice() < 0 && line.category != u"discount")
            found.append({QStringLiteral("price"), i, QStringLiteral("invalid")});
    }
    if (lines_.empty()) found.append({QStringLiteral("lines"), -1, QStringLiteral("pleaseAddLineItem")});
    if (!clientId) found.append({QStringLiteral("client"), -1, QStringLiteral("pleaseSelectClient")});
    // A discount beyond what is owed would send an invoice that asks the client for a negative amount.
    if (total() < 0) found.append({QStringLiteral("total"), -1, QStringLiteral("invoiceNegativeTotal")});
    return found;
}

Json InvoiceEditorModel::body() const {
    Json json = Json::object();
    json["client_id"] = clientId.value_or(QString()).toStdString();
    json["bill_to_type"] = billToType.toStdString();
    json["bill_to_account_id"] = billToAccountId ? Json(billToAccountId->toStdString()) : Json(nullptr);
    json["issue_date"] = issueDate.toString(Qt::ISODate).toStdString();
    json["due_date"] = dueDate.toString(Qt::ISODate).toStdString();
    json["subtotal"] = subtotal();
    json["tax"] = taxAmount_;
    json["discount_amount"] = discount();
    json["total"] = total();
    json["currency"] = currencyCode().toStdString();
    Json items = Json::array();
    for (const InvoiceEditorLine& line : lines_) items.push_back(line.toJson());
    json["line_items"] = std::move(items);
    json["notes"] = invoiceEditorTextOrNull(notes);
    json["terms"] = invoiceEditorTextOrNull(terms);
    // A cleared number goes out as null: leaving the key out would keep the old one on the server.
    json["po_number"] = invoiceEditorTextOrNull(poNumber);
    Json files = Json::array();
    for (const JsonValue& attachment : attachments) files.push_back(attachment.get());
    json["attachments"] = std::move(files);
    if (!invoiceNumber.isEmpty()) json["invoice_number"] = invoiceNumber.toStdString();
    if (orderId_) json["order_id"] = orderId_->toStdString();
    if (projectId) json["project_id"] = projectId->toStdString();
    return json;
}

}  // namespace hm
