#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/catalog/catalog_records.h"
#include "data/models/quotes/estimate_draft_line.h"
#include "data/models/quotes/quote_template.h"
#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_builtin_templates.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

QuoteFormModel sourcesModel(bool metric = false, QString currency = QStringLiteral("USD")) {
    return QuoteFormModel({.quote = std::nullopt,
                           .projectId = std::nullopt,
                           .settingsCurrency = currency,
                           .metric = metric,
                           .now = QDateTime(QDate(2026, 2, 1), QTime(9, 0))});
}

QuoteCompanyTaxes sourcesTaxes() {
    QuoteCompanyTaxes taxes;
    taxes.enabled = true;
    taxes.rates[size_t(TaxCategory::material)] = 8.25;
    taxes.rates[size_t(TaxCategory::labor)] = 3;
    return taxes;
}

CatalogItem catalogItem(const char* json) {
    return CatalogItem(Json::parse(json));
}

TEST(QuoteFormSourcesTest, ACatalogItemFillsTypeDescriptionUnitAndPriceOnly) {
    struct Case {
        const char* name;
        const char* item;
        bool metric;
        const char* type;
        const char* unit;
        const char* price;  // the unit price field afterwards
    };
    const Case cases[] = {
        {"linear feet", R"({"name": "Crown", "kind": "material", "unit": "lnft", "price": 14.5})", false,
         "material", "linear_ft", "14.50"},
        {"bag becomes each", R"({"name": "Thinset", "kind": "material", "unit": "bag", "price": 32})", false,
         "material", "each", "32.00"},
        {"hour", R"({"name": "Setter", "kind": "labor", "unit": "hour", "price": 68})", false, "labor",
         "hour", "68.00"},
        {"no unit, no kind", R"({"name": "Widget", "price": 5})", false, "material", "each", "5.00"},
        {"no price keeps the price", R"({"name": "Sod", "kind": "material", "unit": "sqft"})", false,
         "material", "sqft", "9.99"},
        // A metric user sees the price per square metre of the stored price per square foot.
        {"metric square feet", R"({"name": "Tile", "kind": "material", "unit": "sqft", "price": 10})", true,
         "material", "sqft", "107.64"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QuoteFormModel model = sourcesModel(row.metric);
        model.setCompanyTaxes(sourcesTaxes());
        QuoteLineDraft& line = model.lines()[0];
        line.qtyText = QStringLiteral("12");
        line.unitPriceText = QStringLiteral("9.99");
        line.areaName = QStringLiteral("Kitchen");
        model.fillLineFromCatalog(0, catalogItem(row.item));
        const QuoteLineDraft& filled = model.lines()[0];
        EXPECT_EQ(filled.type, QString::fromLatin1(row.type));
        EXPECT_EQ(filled.unit, QString::fromLatin1(row.unit));
        EXPECT_EQ(filled.unitPriceText, QString::fromLatin1(row.price));
        EXPECT_EQ(filled.qtyText, QStringLiteral("12"));
        EXPECT_EQ(filled.areaName, QStringLiteral("Kitchen"));
        EXPECT_EQ(filled.taxCategory, taxCategoryFromItemType(filled.type));
    }
    QuoteFormModel model = sourcesModel();
    model.setCompanyTaxes(sourcesTaxes());
    model.fillLineFromCatalog(
        0, catalogItem(R"({"name": "Tile", "kind": "material", "unit": "sqft", "price": 7})"));
    EXPECT_DOUBLE_EQ(model.lines()[0].taxRate, 8.25);
}

TEST(QuoteFormSourcesTest, ATemplateReplacesEveryLine) {
    const AppLocalizations english = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const QList<QuoteTemplate> builtIn = builtInQuoteTemplates(english);
    ASSERT_EQ(builtIn.size(), 8);
    QuoteFormModel model = sourcesModel();
    for (int index = 0; index < 4; ++index) model.addLine();
    model.lines()[2].areaName = QStringLiteral("Bath");
    model.applyTemplate(builtIn.front());  // the kitchen
    ASSERT_EQ(model.lines().size(), 7u);
    for (const QuoteLineDraft& line : model.lines()) {
        EXPECT_EQ(line.qtyText, QStringLiteral("1.0"));
        EXPECT_EQ(line.unitPriceText, QString());
        EXPECT_FALSE(line.areaName);
        EXPECT_EQ(line.taxCategory, TaxCategory::other);  // the type's tax is not applied
    }
    EXPECT_EQ(model.lines()[1].description, QStringLiteral("Cabinets"));
    EXPECT_EQ(model.lines()[1].unit, QStringLiteral("linear_ft"));
    EXPECT_EQ(model.lines()[6].type, QStringLiteral("installation"));

    QuoteTemplate saved;
    saved.id = QStringLiteral("t1");
    saved.savedId = QStringLiteral("t1");
    QuoteTemplateItem priced;
    priced.type = QStringLiteral("material");
    priced.name = QStringLiteral("Slab");
    priced.quantity = 2.5;
    priced.unitPrice = 1234.5;
    saved.items = {priced};
    model.applyTemplate(saved);
    ASSERT_EQ(model.lines().size(), 1u);
    EXPECT_EQ(model.lines()[0].qtyText, QStringLiteral("2.5"));
    EXPECT_EQ(model.lines()[0].unitPriceText, QStringLiteral("1,234.50"));

    QuoteFormModel euros = sourcesModel(false, QStringLiteral("EUR"));
    euros.applyTemplate(saved);
    EXPECT_EQ(euros.lines()[0].unitPriceText, QStringLiteral("1.234,50"));

    model.applyTemplate(QuoteTemplate{});
    ASSERT_EQ(model.lines().size(), 1u);  // never zero lines
    EXPECT_TRUE(model.lines()[0].isBlank());
}

TEST(QuoteFormSourcesTest, SavingLinesAsATemplateTakesTheDescribedLinesAsShown) {
    QuoteFormModel model = sourcesModel();
    model.lines()[0].description = QStringLiteral("   ");
    model.addLine();
    model.lines()[1].description = QStringLiteral(" Grout ");
    model.lines()[1].type = QStringLiteral("");
    model.lines()[1].qtyText = QStringLiteral("x");
    model.lines()[1].unitPriceText = QStringLiteral("0.00");
    model.addLine();
    model.lines()[2].description = QStringLiteral("Tile");
    model.lines()[2].type = QStringLiteral(" material ");
    model.lines()[2].qtyText = QStringLiteral("3.5");
    model.lines()[2].unitPriceText = QStringLiteral("1,200.00");
    model.lines()[2].unit = QStringLiteral("sqft");
    const std::vector<QuoteTemplateItem> items = model.templateItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].toJson(), Json::parse(R"({"type": null, "name": "Grout", "qty": 1.0, "unit": null,
                                                 "unit_price": null})"));
    EXPECT_EQ(items[1].toJson(),
              Json::parse(R"({"type": "material", "name": "Tile", "qty": 3.5, "unit": "sqft",
                                                 "unit_price": 1200.0})"));
}

TEST(QuoteFormSourcesTest, DraftedLinesReplaceBlankLinesWithTheirTypesTax) {
    QuoteFormModel model = sourcesModel();
    model.setCompanyTaxes(sourcesTaxes());
    model.addLine();
    model.lines()[1].unitPriceText = QStringLiteral("5.00");  // no description but a price: kept
    model.addLine();
    model.lines()[2].description = QStringLiteral("Keep me");
    std::vector<EstimateDraftLine> drafted(4);
    drafted[0] = {QStringLiteral("material"), QStringLiteral("Tile"), 2.456, 9.75, QStringLiteral("sqft")};
    drafted[1] = {QStringLiteral("labor"), QStringLiteral("Set tile"), 4.0, 12, std::nullopt};
    drafted[2] = {std::nullopt, QStringLiteral("<b>Haul</b>"), std::nullopt, std::nullopt, std::nullopt};
    drafted[3] = {QStringLiteral("material"), std::nullopt, 2.5, 1500, QStringLiteral("each")};
    EXPECT_EQ(model.applyDraft(drafted), 4);
    ASSERT_EQ(model.lines().size(), 6u);
    EXPECT_EQ(model.lines()[0].unitPriceText, QStringLiteral("5.00"));
    EXPECT_EQ(model.lines()[1].description, QStringLiteral("Keep me"));
    const QuoteLineDraft& tile = model.lines()[2];
    EXPECT_EQ(tile.qtyText, QStringLiteral("2.46"));
    EXPECT_EQ(tile.unitPriceText, QStringLiteral("9.75"));
    EXPECT_EQ(tile.taxCategory, TaxCategory::material);
    EXPECT_DOUBLE_EQ(tile.taxRate, 8.25);
    EXPECT_EQ(model.lines()[3].qtyText, QStringLiteral("4"));
    EXPECT_EQ(model.lines()[3].taxCategory, TaxCategory::labor);
    const QuoteLineDraft& haul = model.lines()[4];
    EXPECT_EQ(haul.type, QStringLiteral("other"));
    EXPECT_EQ(haul.description, QStringLiteral("<b>Haul</b>"));  // kept as plain text
    EXPECT_EQ(haul.qtyText, QStringLiteral("1"));
    EXPECT_EQ(haul.unitPriceText, QStringLiteral("0.00"));
    EXPECT_EQ(model.lines()[5].description, QString());
    EXPECT_EQ(model.lines()[5].unitPriceText, QStringLiteral("1,500.00"));

    const std::vector<QuoteLineDraft> before = model.lines();
    EXPECT_EQ(model.applyDraft({}), 0);  // an answer without lines changes nothing
    EXPECT_EQ(model.lines().size(), before.size());
}

}  // namespace
}  // namespace hm
