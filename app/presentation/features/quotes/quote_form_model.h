#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "data/datasources/crm_datasource.h"
#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_line_draft.h"

namespace hm {

class CatalogItem;
struct Client;
struct EstimateDraftLine;
struct Project;
struct QuoteTemplate;
struct QuoteTemplateItem;

// The company's tax switch and category rates (percent, in TaxCategory order).
struct QuoteCompanyTaxes {
    bool enabled = false;
    std::array<double, kTaxCategoryCount> rates{};
};

// One instalment of the editor's schedule.
struct QuoteInstallmentPreview {
    int number = 1;
    QDateTime dueDate;
    double amount = 0;
    bool operator==(const QuoteInstallmentPreview&) const = default;
};

// One invoice of the multi-invoice preview: "deposit", "progress" or "final".
struct QuoteInvoiceScheduleEntry {
    QString kind;
    std::optional<int> number;
    double amount = 0;
    double tax = 0;
};

// A form check that failed: the field's key and the message key of the catalogue.
struct QuoteFormIssue {
    QString field;
    QString message;
    int line = -1;
    bool operator==(const QuoteFormIssue&) const = default;
};

// The quote editor's whole working copy and every figure worked out from it. Widget-free: the screen
// shows what this holds, writes the user's edits into it and saves what it builds, so the figures shown
// are the figures sent.
class QuoteFormModel {
public:
    struct Start {
        std::optional<Quote> quote;
        std::optional<QString> projectId;
        std::optional<QString> settingsCurrency;
        bool metric = false;
        QDateTime now;
    };
    explicit QuoteFormModel(const Start& start);

    bool isEditing() const { return editing_; }
    const std::optional<QString>& quoteId() const { return quoteId_; }
    bool metric() const { return metric_; }
    const QString& currency() const { return currency_; }

    // ---- texts and choices the screen edits
    QString name;
    QString notes;
    QString legacyTaxRateText = QStringLiteral("0");
    QString discountValueText = QStringLiteral("0");
    QString depositPercentageText = QStringLiteral("50");
    QString installmentsText = QStringLiteral("2");
    QString paymentDescription;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> priceListId;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    bool billToShown = false;
    std::optional<QString> salespersonId;
    std::optional<QString> managerId;
    // Of the chosen job, for the AI draft.
    std::optional<QString> jobTitle;
    std::optional<QString> jobDescription;
    // The client the chosen client field shows, and the name the read-only client field of a job shows.
    std::optional<QString> clientName;
    std::optional<QString> jobClientName;
    // A new quote takes the job's bill-to kind once per chosen job.
    bool billToDefaultApplied = false;
    QuoteStatus status = QuoteStatus::draft;
    std::optional<QDate> validUntil;
    QString discountType = QStringLiteral("none");
    QString paymentTerms = QStringLiteral("custom");
    bool depositRequired = false;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    QString installmentFrequency = QStringLiteral("monthly");
    QDateTime firstInstallmentDate;

    // ---- job and bill-to party
    // A job chosen (or none when cleared). A cleared job keeps the client and closes the bill-to choice.
    // True when the job differs from the one chosen before, whose client and account must then be read.
    bool chooseJob(const std::optional<Project>& job);
    // The chosen job's client (none when it has none) has been read: settles the client, the bill-to choice
    // and, for a new quote, the salesperson, manager and the default bill-to kind.
    void applyJobParty(const Project& job, const std::optional<Client>& client);

    // ---- lines
    std::vector<QuoteLineDraft>& lines() { return lines_; }
    const std::vector<QuoteLineDraft>& lines() const { return lines_; }
    void addLine();
    // Nothing while only one line is left.
    void removeLine(int index);
    bool includesInstallation() const { return setAside_.empty(); }
    bool hasInstallation() const;
    void setIncludeInstallation(bool include);

    // ---- lines from the catalog, a template or the AI draft
    // The catalog item's kind, name, unit and (when it has one) price; quantity, discount and area stay.
    // The line's tax fields then follow its new type.
    void fillLineFromCatalog(int index, const CatalogItem& item);
    // What "save as template" stores: the lines with a description, as their fields read.
    std::vector<QuoteTemplateItem> templateItems() const;
    // The template's lines replace every line (one empty line for an empty template).
    void applyTemplate(const QuoteTemplate& chosen);
    // Blank lines go, the drafted lines are appended with the tax of their types; the number added.
    int applyDraft(const std::vector<EstimateDraftLine>& drafted);

    // ---- areas: a line's area name groups it; names the user made stay only while the editor is open
    QStringList quoteAreas() const;
    int itemsInArea(const QString& name) const;
    // False when the name is blank or already an area.
    bool createArea(const QString& name);
    // Also onto an existing name, which merges the two areas.
    void renameArea(const QString& oldName, const QString& newName);
    // The lines stay, without an area name.
    void deleteArea(const QString& name);
    void setLineArea(int index, std::optional<QString> name);

    // ---- tax context
    void setCompanyTaxes(std::optional<QuoteCompanyTaxes> taxes) { company_ = taxes; }
    const std::optional<QuoteCompanyTaxes>& companyTaxes() const { return company_; }
    bool taxesEnabled() const { return company_ && company_->enabled; }
    bool drawingDriven() const { return drawingDriven_; }
    double companyCategoryRate(TaxCategory category) const;
    double taxRateForCategory(TaxCategory category) const;
    bool taxedByDefault(TaxCategory category) const;
    // The invoice settings' flags and the company's default rate have arrived.
    void applyTaxDefaults(bool taxAllLines, bool taxMaterialLines, std::optional<double> defaultRate);
    void fillMissingTaxRates();
    void applyTaxToLine(int index);
    void setLineTaxCategory(int index, TaxCategory category);
    QList<std::pair<TaxCategory, double>> taxByCategory() const;
    bool isCategoryTaxed(TaxCategory category) const;
    void setCategoryTaxable(TaxCategory category, bool taxable);

    // ---- figures
    double subtotal() const;
    double subtotalAfterItemDiscounts() const;
    double discountableSubtotal() const;
    double generalDiscount() const;
    double subtotalAfterAllDiscounts() const;
    double itemsTotalTax() const;
    double legacyTaxRate() const;
    double tax() const;
    double total() const;
    double depositAmount() const;
    double balance() const;

    // ---- instalments
    const QList<QuoteInstallmentPreview>& installments() const { return installments_; }
    // Rebuilds the even split of the balance (or the total) with due dates from the first date.
    void calculateInstallments();
    // Follows a change of the figures: an even split that the user never edited is split again.
    void followBalance();
    // The user's own amount and date for one instalment; the others share what is left evenly.
    void editInstallment(int number, double amount, const QDateTime& dueDate);
    bool installmentsEdited() const { return installmentsEdited_; }
    // The instalments no longer add up to what is to be paid in them.
    bool installmentsMismatch() const;
    double installmentBase() const;
    QList<QuoteInvoiceScheduleEntry> multiInvoiceSchedule() const;

    // ---- checks and saving
    // Every failed field check; the save is refused while there is one.
    QList<QuoteFormIssue> issues() const;
    std::optional<QString> depositPercentageIssue() const;
    std::optional<QString> installmentsCountIssue() const;
    bool hasClientOrJob() const;
    Json lineItemsJson() const;
    QuoteFields createFields() const;
    QuoteChanges updateChanges() const;

private:
    Json installmentsScheduleJson() const;

    bool editing_ = false;
    bool metric_ = false;
    bool drawingDriven_ = false;
    std::optional<QString> quoteId_;
    QString currency_;
    std::vector<QuoteLineDraft> lines_;
    std::vector<std::pair<int, QuoteLineDraft>> setAside_;
    QStringList customAreas_;
    std::optional<QuoteCompanyTaxes> company_;
    bool taxAllLines_ = false;
    bool taxMaterialLines_ = true;
    std::optional<double> defaultTaxRate_;
    QList<QuoteInstallmentPreview> installments_;
    bool installmentsEdited_ = false;
    // The stored quote's own tax rate while company taxes are off, kept exact while its text is untouched.
    std::optional<double> storedLegacyRate_;
    QString storedLegacyRateText_;
};

}  // namespace hm
