#include "presentation/features/quotes/quote_form_model.h"

#include <algorithm>
#include <cmath>

#include "core/utils/decimal_rounding.h"
#include "core/utils/number_text.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/models/quotes/instalment_split.h"
#include "presentation/features/quotes/quote_money.h"

namespace hm {
namespace {

std::optional<QString> quoteIdOrNone(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

std::optional<QString> quoteTextOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<qint64> wholeNumberOf(const QString& text) {
    return parseIntegerText(text);
}

}  // namespace

QuoteFormModel::QuoteFormModel(const Start& start) : metric_(start.metric) {
    const std::optional<Quote>& quote = start.quote;
    editing_ = quote.has_value();
    firstInstallmentDate = start.now.addSecs(2'592'000);
    if (quote) {
        quoteId_ = quote->id;
        name = quote->name.value_or(QString());
        notes = quote->notes.value_or(QString());
        discountValueText = numberText(quote->discountValue);
        if (quote->depositPercentage) depositPercentageText = numberText(*quote->depositPercentage);
        if (quote->installmentsCount) installmentsText = QString::number(*quote->installmentsCount);
        paymentDescription = quote->paymentTermsDescription.value_or(QString());
        discountType = quote->discountType.isEmpty() ? QStringLiteral("none") : quote->discountType;
        paymentTerms = quote->paymentTerms.value_or(QStringLiteral("custom"));
        depositRequired = quote->depositRequired;
        taxAllocationStrategy = quote->taxAllocationStrategy;
        invoiceDisplayMode = quote->invoiceDisplayMode;
        projectId = quoteIdOrNone(quote->projectId);
        if (!projectId) projectId = quoteIdOrNone(start.projectId);
        clientId = quote->clientId;
        if (quote->priceListId) priceListId = QString::number(*quote->priceListId);
        billToType = quote->billToType.isEmpty() ? QStringLiteral("client") : quote->billToType;
        billToAccountId = quote->billToAccountId;
        if (quote->billToAccount && quote->billToAccount->isObject()) {
            billToAccountName = JsonReader(quote->billToAccount->get()).optText("name");
        }
        salespersonId = quoteIdOrNone(quote->salespersonId);
        if (!salespersonId && quote->salesperson) salespersonId = quoteIdOrNone(quote->salesperson->id);
        managerId = quoteIdOrNone(quote->assignedTo);
        if (!managerId && quote->assignedUser) managerId = quoteIdOrNone(quote->assignedUser->id);
        status = quote->status;
        if (quote->validUntil) validUntil = quote->validUntil->toQDateTime().toLocalTime().date();
        drawingDriven_ = quote->drawingId && !quote->drawingId->isEmpty();
        // The quote's subtotal is stored after all discounts, so its tax over it is the rate it was saved
        // with.
        if (quote->tax > 0 && quote->subtotal > 0) {
            storedLegacyRate_ = quote->tax / quote->subtotal;
            storedLegacyRateText_ = quoteQtyText(*storedLegacyRate_ * 100, 2);
            legacyTaxRateText = storedLegacyRateText_;
        }
    } else {
        projectId = quoteIdOrNone(start.projectId);
    }
    if (quote && !quote->currency.isEmpty()) {
        currency_ = quote->currency;
    } else {
        currency_ = start.settingsCurrency.value_or(QStringLiteral("USD"));
    }
    if (quote) {
        for (const QuoteLineItem& item : quote->lineItems) {
            lines_.push_back(QuoteLineDraft::fromItem(item, currency_, metric_));
        }
    }
    if (lines_.empty()) addLine();
}

// ---- lines

void QuoteFormModel::addLine() {
    QuoteLineDraft line;
    line.metric = metric_;
    line.taxRate = taxRateForCategory(TaxCategory::other);
    line.taxable = taxedByDefault(TaxCategory::other);
    lines_.push_back(line);
}

void QuoteFormModel::removeLine(int index) {
    if (lines_.size() <= 1 || index < 0 || index >= int(lines_.size())) return;
    lines_.erase(lines_.begin() + index);
}

bool QuoteFormModel::hasInstallation() const {
    if (!setAside_.empty()) return true;
    return std::any_of(lines_.begin(), lines_.end(),
                       [](const QuoteLineDraft& line) { return line.type == u"installation"; });
}

void QuoteFormModel::setIncludeInstallation(bool include) {
    if (!include) {
        for (int index = int(lines_.size()) - 1; index >= 0; --index) {
            if (lines_[size_t(index)].type != u"installation") continue;
            setAside_.insert(setAside_.begin(), {index, lines_[size_t(index)]});
            lines_.erase(lines_.begin() + index);
        }
        return;
    }
    for (const auto& [position, line] : setAside_) {
        const size_t at = std::min(size_t(std::max(position, 0)), lines_.size());
        lines_.insert(lines_.begin() + qsizetype(at), line);
    }
    setAside_.clear();
}

// ---- areas

QStringList QuoteFormModel::quoteAreas() const {
    QStringList areas = customAreas_;
    for (const QuoteLineDraft& line : lines_) {
        const QString name = line.areaName.value_or(QString()).trimmed();
        if (!name.isEmpty() && !areas.contains(name)) areas << name;
    }
    return areas;
}

int QuoteFormModel::itemsInArea(const QString& name) const {
    return int(std::count_if(lines_.begin(), lines_.end(), [&name](const QuoteLineDraft& line) {
        return line.areaName && line.areaName->trimmed() == name;
    }));
}

bool QuoteFormModel::createArea(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || quoteAreas().contains(trimmed)) return false;
    customAreas_ << trimmed;
    return true;
}

void QuoteFormModel::renameArea(const QString& oldName, const QString& newName) {
    const QString renamed = newName.trimmed();
    if (renamed.isEmpty() || renamed == oldName) return;
    if (customAreas_.contains(renamed)) {
        customAreas_.removeAll(oldName);
    } else if (const qsizetype at = customAreas_.indexOf(oldName); at >= 0) {
        customAreas_[at] = renamed;
    } else {
        customAreas_ << renamed;
    }
    for (QuoteLineDraft& line : lines_) {
        if (line.areaName && line.areaName->trimmed() == oldName) line.areaName = renamed;
    }
}

void QuoteFormModel::deleteArea(const QString& name) {
    customAreas_.removeAll(name);
    for (QuoteLineDraft& line : lines_) {
        if (line.areaName && line.areaName->trimmed() == name) line.areaName.reset();
    }
}

void QuoteFormModel::setLineArea(int index, std::optional<QString> name) {
    if (index < 0 || index >= int(lines_.size())) return;
    if (name) *name = name->trimmed();
    lines_[size_t(index)].areaName = name && !name->isEmpty() ? name : std::nullopt;
}

// ---- tax defaults

double QuoteFormModel::companyCategoryRate(TaxCategory category) const {
    if (!taxesEnabled()) return 0;
    return company_->rates[size_t(category)];
}

double QuoteFormModel::taxRateForCategory(TaxCategory category) const {
    const double rate = companyCategoryRate(category);
    if (rate > 0) return rate;
    if (drawingDriven_) return rate;
    if (company_ && !company_->enabled) return rate;
    return defaultTaxRate_.value_or(0);
}

bool QuoteFormModel::taxedByDefault(TaxCategory category) const {
    if (!taxesEnabled()) return false;
    if (category == TaxCategory::material) return taxMaterialLines_;
    return taxAllLines_ || companyCategoryRate(category) > 0;
}

void QuoteFormModel::applyTaxDefaults(bool taxAllLines, bool taxMaterialLines,
                                      std::optional<double> defaultRate) {
    taxAllLines_ = taxAllLines;
    taxMaterialLines_ = taxMaterialLines;
    defaultTaxRate_ = defaultRate;
    fillMissingTaxRates();
    if (drawingDriven_) return;
    for (QuoteLineDraft& line : lines_) {
        if (line.taxRate > 0) continue;
        line.taxRate = taxRateForCategory(line.taxCategory);
        if (!editing_) line.taxable = taxedByDefault(line.taxCategory);
    }
}

void QuoteFormModel::fillMissingTaxRates() {
    if (!taxesEnabled()) return;
    double highest = 0;
    for (const QuoteLineDraft& line : lines_) {
        if (line.taxable) highest = std::max(highest, line.taxRate);
    }
    for (QuoteLineDraft& line : lines_) {
        if (!line.taxable || line.taxRate > 0) continue;
        const double rate = taxRateForCategory(line.taxCategory);
        line.taxRate = rate > 0 ? rate : highest;
    }
}

void QuoteFormModel::applyTaxToLine(int index) {
    if (index < 0 || index >= int(lines_.size())) return;
    QuoteLineDraft& line = lines_[size_t(index)];
    line.taxCategory = taxCategoryFromItemType(line.type);
    line.taxRate = taxRateForCategory(line.taxCategory);
    line.taxable = taxedByDefault(line.taxCategory);
}

void QuoteFormModel::setLineTaxCategory(int index, TaxCategory category) {
    if (index < 0 || index >= int(lines_.size())) return;
    lines_[size_t(index)].taxCategory = category;
    lines_[size_t(index)].taxRate = taxRateForCategory(category);
}

QList<std::pair<TaxCategory, double>> QuoteFormModel::taxByCategory() const {
    QList<std::pair<TaxCategory, double>> rows;
    for (const QuoteLineDraft& line : lines_) {
        const double lineTotal = line.lineTotal();
        if (!(lineTotal > 0)) continue;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& entry) { return entry.first == line.taxCategory; });
        if (row == rows.end()) {
            rows.append({line.taxCategory, 0.0});
            row = rows.end() - 1;
        }
        row->second += line.taxAmount();
    }
    return rows;
}

bool QuoteFormModel::isCategoryTaxed(TaxCategory category) const {
    bool any = false;
    for (const QuoteLineDraft& line : lines_) {
        if (line.taxCategory != category || !(line.lineTotal() > 0)) continue;
        if (!line.taxable) return false;
        any = true;
    }
    return any;
}

void QuoteFormModel::setCategoryTaxable(TaxCategory category, bool taxable) {
    for (QuoteLineDraft& line : lines_) {
        if (line.taxCategory == category) line.taxable = taxable;
    }
    fillMissingTaxRates();
}

// ---- figures

double QuoteFormModel::subtotal() const {
    double sum = 0;
    for (const QuoteLineDraft& line : lines_) sum += line.gross();
    return sum;
}

double QuoteFormModel::subtotalAfterItemDiscounts() const {
    double sum = 0;
    for (const QuoteLineDraft& line : lines_) sum += line.lineTotal();
    return sum;
}

double QuoteFormModel::discountableSubtotal() const {
    double sum = 0;
    for (const QuoteLineDraft& line : lines_) {
        if (line.allowDiscount) sum += line.lineTotal();
    }
    return sum;
}

double QuoteFormModel::generalDiscount() const {
    return quoteGeneralDiscount(discountType, parseRealText(discountValueText).value_or(0),
                                discountableSubtotal());
}

double QuoteFormModel::subtotalAfterAllDiscounts() const {
    return subtotalAfterItemDiscounts() - generalDiscount();
}

double QuoteFormModel::itemsTotalTax() const {
    double sum = 0;
    for (const QuoteLineDraft& line : lines_) sum += line.taxAmount();
    return sum;
}

double QuoteFormModel::legacyTaxRate() const {
    if (storedLegacyRate_ && legacyTaxRateText == storedLegacyRateText_) return *storedLegacyRate_;
    return parseRealText(legacyTaxRateText).value_or(0) / 100;
}

double QuoteFormModel::tax() const {
    if (taxesEnabled()) return itemsTotalTax();
    return subtotalAfterAllDiscounts() * legacyTaxRate();
}

double QuoteFormModel::total() const {
    return quoteRoundedTotal(subtotalAfterAllDiscounts(), tax());
}

double QuoteFormModel::depositAmount() const {
    if (!depositRequired) return 0;
    const double percentage = parseRealText(depositPercentageText).value_or(50);
    return subtotalAfterAllDiscounts() * (percentage / 100);
}

double QuoteFormModel::balance() const {
    return total() - depositAmount();
}

// ---- instalments

double QuoteFormModel::installmentBase() const {
    return depositRequired ? total() - depositAmount() : total();
}

void QuoteFormModel::calculateInstallments() {
    installmentsEdited_ = false;
    installments_.clear();
    const qint64 count = wholeNumberOf(installmentsText).value_or(0);
    if (count <= 0) return;
    const std::vector<double> parts = splitToCents(installmentBase(), count);
    for (int index = 0; index < int(parts.size()); ++index) {
        installments_.append({index + 1,
                              quoteInstallmentDueDate(firstInstallmentDate, installmentFrequency, index),
                              parts[size_t(index)]});
    }
}

void QuoteFormModel::followBalance() {
    if (paymentTerms != u"installments" || installmentsEdited_) return;
    calculateInstallments();
}

void QuoteFormModel::editInstallment(int number, double amount, const QDateTime& dueDate) {
    auto edited = std::find_if(installments_.begin(), installments_.end(),
                               [number](const QuoteInstallmentPreview& row) { return row.number == number; });
    if (edited == installments_.end()) return;
    const double value = amount > 0 ? amount : edited->amount;
    edited->amount = value;
    edited->dueDate = dueDate;
    installmentsEdited_ = true;
    const long long others = installments_.size() - 1;
    if (others <= 0) return;
    const std::vector<double> parts = splitToCents(installmentBase() - value, others);
    size_t next = 0;
    for (QuoteInstallmentPreview& row : installments_) {
        if (row.number != number) row.amount = parts[next++];
    }
}

bool QuoteFormModel::installmentsMismatch() const {
    if (paymentTerms != u"installments" || installments_.isEmpty()) return false;
    double sum = 0;
    for (const QuoteInstallmentPreview& row : installments_) sum += row.amount;
    bool negative = std::any_of(installments_.begin(), installments_.end(),
                                [](const QuoteInstallmentPreview& row) { return row.amount < 0; });
    return negative || std::abs(moneyToCents(sum) - moneyToCents(installmentBase())) >= 0.005;
}

QList<QuoteInvoiceScheduleEntry> QuoteFormModel::multiInvoiceSchedule() const {
    const double base = subtotalAfterAllDiscounts();
    const double quoteTax = tax();
    const qint64 count = std::clamp<qint64>(wholeNumberOf(installmentsText).value_or(1), 1, 24);
    QList<QuoteInvoiceScheduleEntry> entries;
    double deposit = 0;
    if (depositRequired) {
        const double percentage = parseRealText(depositPercentageText).value_or(50);
        deposit = std::clamp(percentage * base / 100, std::min(0.0, base), std::max(0.0, base));
        entries.append({QStringLiteral("deposit"), std::nullopt, deposit, 0});
    }
    const double per = (base - deposit) / double(count);
    for (int index = 1; index < count; ++index) entries.append({QStringLiteral("progress"), index, per, 0});
    entries.append(
        {QStringLiteral("final"), std::nullopt, base - deposit - per * double(count - 1), quoteTax});
    return entries;
}

// ---- checks

std::optional<QString> QuoteFormModel::depositPercentageIssue() const {
    if (!depositRequired) return std::nullopt;
    if (depositPercentageText.trimmed().isEmpty()) return QStringLiteral("depositPercentageRequired");
    const std::optional<double> value = parseRealText(depositPercentageText);
    if (!value || *value < 0 || *value > 100) return QStringLiteral("depositPercentageRange");
    return std::nullopt;
}

std::optional<QString> QuoteFormModel::installmentsCountIssue() const {
    if (paymentTerms != u"installments") return std::nullopt;
    if (installmentsText.trimmed().isEmpty()) return QStringLiteral("installmentsCountRequired");
    const std::optional<qint64> count = wholeNumberOf(installmentsText);
    if (!count || *count < 1 || *count > 60) return QStringLiteral("installmentsCountRange");
    return std::nullopt;
}

QList<QuoteFormIssue> QuoteFormModel::issues() const {
    QList<QuoteFormIssue> found;
    if (!projectId && !clientId)
        found.append({QStringLiteral("client"), QStringLiteral("pleaseSelectClient")});
    for (int index = 0; index < int(lines_.size()); ++index) {
        const QuoteLineDraft& line = lines_[size_t(index)];
        if (line.description.trimmed().isEmpty()) {
            found.append({QStringLiteral("description"), QStringLiteral("required"), index});
        }
        const std::optional<double> qty = line.quantity();
        if (!qty || !std::isfinite(*qty) || *qty < 0) {
            found.append({QStringLiteral("quantity"), QStringLiteral("invalidNumber"), index});
        }
    }
    if (auto issue = depositPercentageIssue()) found.append({QStringLiteral("depositPercentage"), *issue});
    if (auto issue = installmentsCountIssue()) found.append({QStringLiteral("installments"), *issue});
    if (installmentsMismatch())
        found.append({QStringLiteral("installmentSchedule"), QStringLiteral("mismatch")});
    return found;
}

bool QuoteFormModel::hasClientOrJob() const {
    return projectId.has_value() || clientId.has_value();
}

// ---- saving

Json QuoteFormModel::lineItemsJson() const {
    Json items = Json::array();
    for (const QuoteLineDraft& line : lines_) items.push_back(line.toJson(metric_));
    return items;
}

Json QuoteFormModel::installmentsScheduleJson() const {
    Json schedule = Json::array();
    for (const QuoteInstallmentPreview& row : installments_) {
        Json entry = Json::object();
        entry["amount"] = row.amount;
        entry["due_date"] = row.dueDate.date().toString(Qt::ISODate).toStdString();
        schedule.push_back(entry);
    }
    return schedule;
}

QuoteFields QuoteFormModel::createFields() const {
    QuoteFields fields;
    fields.projectId = projectId;
    fields.clientId = clientId;
    fields.salespersonId = salespersonId;
    fields.assignedTo = managerId;
    if (billToShown) fields.billToType = billToType;
    if (billToType == u"account") fields.billToAccountId = billToAccountId;
    fields.priceListId = priceListId;
    fields.name = quoteTextOrNone(name);
    fields.status = enumJsonText(status);
    fields.currency = currency_;
    fields.subtotal = subtotalAfterAllDiscounts();
    fields.tax = tax();
    fields.total = total();
    fields.validUntil = validUntil;
    fields.lineItems = lineItemsJson();
    fields.notes = quoteTextOrNone(notes);
    if (discountType != u"none") fields.discountType = discountType;
    fields.discountValue = parseRealText(discountValueText).value_or(0);
    fields.discountAmount = generalDiscount();
    fields.paymentTerms = paymentTerms;
    fields.paymentTermsDescription = quoteTextOrNone(paymentDescription);
    fields.depositRequired = depositRequired;
    if (depositRequired) {
        fields.depositPercentage = parseRealText(depositPercentageText);
        // The backend stores money in cents: an unrounded share would be cut, not rounded.
        fields.depositAmount = moneyToCents(depositAmount());
    }
    if (paymentTerms == u"installments") {
        if (auto count = wholeNumberOf(installmentsText)) fields.installmentsCount = int(*count);
        if (!installments_.isEmpty()) fields.installmentsSchedule = installmentsScheduleJson();
    }
    fields.taxAllocationStrategy = taxAllocationStrategy;
    fields.invoiceDisplayMode = invoiceDisplayMode;
    return fields;
}

QuoteChanges QuoteFormModel::updateChanges() const {
    const QuoteFields fields = createFields();
    QuoteChanges changes;
    changes.projectId = fields.projectId;
    changes.clearProject = !fields.projectId;
    changes.clientId = fields.clientId;
    changes.name = name.trimmed();
    changes.billToType = fields.billToType;
    changes.billToAccountId = fields.billToAccountId;
    changes.priceListId = fields.priceListId;
    changes.status = fields.status;
    changes.currency = fields.currency;
    changes.subtotal = fields.subtotal;
    changes.tax = fields.tax;
    changes.total = fields.total;
    changes.validUntil = fields.validUntil;
    changes.lineItems = fields.lineItems;
    changes.notes = fields.notes;
    // Going back to no discount must clear the stored one, not leave it in place.
    changes.clearDiscount = !fields.discountType;
    changes.discountType = fields.discountType;
    changes.discountValue = fields.discountValue;
    changes.discountAmount = fields.discountAmount;
    changes.paymentTerms = fields.paymentTerms;
    changes.paymentTermsDescription = fields.paymentTermsDescription;
    changes.depositRequired = fields.depositRequired;
    changes.depositPercentage = fields.depositPercentage;
    changes.depositAmount = fields.depositAmount;
    changes.installmentsCount = fields.installmentsCount;
    changes.installmentsSchedule = fields.installmentsSchedule;
    changes.taxAllocationStrategy = fields.taxAllocationStrategy;
    changes.invoiceDisplayMode = fields.invoiceDisplayMode;
    changes.salespersonId = fields.salespersonId;
    changes.clearSalesperson = !fields.salespersonId;
    changes.assignedTo = fields.assignedTo;
    changes.clearAssigned = !fields.assignedTo;
    return changes;
}

}  // namespace hm
