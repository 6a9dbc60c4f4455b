// The lines that QuoteFormModel takes from the catalog, a template or the AI draft.
#include "core/utils/number_text.h"
#include "data/models/catalog/catalog_records.h"
#include "data/models/quotes/estimate_draft_line.h"
#include "data/models/quotes/quote_template.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_line_units.h"

namespace hm {
namespace {

// The catalog knows more units than a quote line; every other one becomes "each".
QString quoteUnitOfCatalogUnit(const QString& unit) {
    if (unit == u"sqft") return QStringLiteral("sqft");
    if (unit == u"lnft") return QStringLiteral("linear_ft");
    if (unit == u"hour") return QStringLiteral("hour");
    return QStringLiteral("each");
}

}  // namespace

void QuoteFormModel::fillLineFromCatalog(int index, const CatalogItem& item) {
    if (index < 0 || index >= int(lines_.size())) return;
    QuoteLineDraft& line = lines_[size_t(index)];
    line.type = item.kind();
    line.description = item.name();
    line.unit = quoteUnitOfCatalogUnit(item.unit());
    if (const std::optional<double> price = item.price()) {
        // Catalog prices are per shop unit; a metric user sees the price per square metre or metre.
        line.unitPriceText = quoteLineFieldTexts(line.unit, currency_, metric_, 1, *price).second;
    }
    applyTaxToLine(index);
}

std::vector<QuoteTemplateItem> QuoteFormModel::templateItems() const {
    std::vector<QuoteTemplateItem> items;
    for (const QuoteLineDraft& line : lines_) {
        const QString name = line.description.trimmed();
        if (name.isEmpty()) continue;
        QuoteTemplateItem item;
        item.type = line.type.trimmed();
        item.name = name;
        // As the fields read: "save" stores what the user sees.
        item.quantity = parseRealText(line.qtyText).value_or(1);
        item.unit = line.unit;
        const double price = CurrencyInputFormatter::parse(line.unitPriceText);
        if (price > 0) item.unitPrice = price;
        items.push_back(item);
    }
    return items;
}

void QuoteFormModel::applyTemplate(const QuoteTemplate& chosen) {
    lines_.clear();
    for (const QuoteTemplateItem& item : chosen.items) {
        addLine();
        QuoteLineDraft& line = lines_.back();
        line.type = item.type;
        line.description = item.name;
        line.unit = item.unit;
        const auto [qtyText, priceText] = quoteLineFieldTexts(line.savedUnit(), currency_, metric_,
                                                              item.quantity, item.unitPrice.value_or(0));
        const bool converted = quoteLineUnitFactor(line.savedUnit(), metric_) != 1;
        line.qtyText = converted ? qtyText : numberText(item.quantity);
        line.unitPriceText = item.unitPrice ? priceText : QString();
    }
    if (lines_.empty()) addLine();
}

int QuoteFormModel::applyDraft(const std::vector<EstimateDraftLine>& drafted) {
    if (drafted.empty()) return 0;
    std::erase_if(lines_, [](const QuoteLineDraft& line) { return line.isBlank(); });
    for (const EstimateDraftLine& draft : drafted) {
        addLine();
        QuoteLineDraft& line = lines_.back();
        line.type = draft.type.value_or(QStringLiteral("other"));
        line.description = draft.name.value_or(QString());
        line.unit = draft.unit;
        const auto [qtyText, priceText] = quoteLineFieldTexts(
            line.savedUnit(), currency_, metric_, draft.quantity.value_or(1), draft.unitPrice.value_or(0));
        line.qtyText = qtyText;
        line.unitPriceText = priceText;
        applyTaxToLine(int(lines_.size()) - 1);
    }
    return int(drafted.size());
}

}  // namespace hm
