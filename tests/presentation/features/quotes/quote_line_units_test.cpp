#include "presentation/features/quotes/quote_line_units.h"

#include <gtest/gtest.h>

#include <optional>

#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_line_types.h"
#include "presentation/features/quotes/tax_category.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using OptText = std::optional<QString>;

OptText t(const char* text) {
    return QString::fromUtf8(text);
}

struct SuffixCase {
    OptText type;
    OptText unit;
    bool metric;
    const char* suffix;
    double displayFactor;
};

TEST(QuoteLineUnits, SuffixAndDisplayFactorFollowUnitThenType) {
    const SuffixCase cases[] = {
        {t("material"), std::nullopt, false, "sq ft", 1},
        {t("material"), std::nullopt, true, "m²", 10.7639},
        {t("cutout"), t("each"), false, "", 1},
        {t("item"), t("each"), false, "ea", 1},
        {t("other"), t("hour"), false, "hr", 1},
        {t("custom"), t("each"), true, "ea", 1},
        {std::nullopt, t("hour"), false, "hr", 1},
        {t(""), t("each"), false, "ea", 1},
        {t("installation"), std::nullopt, false, "sq ft", 1},
        {t("labor"), std::nullopt, true, "", 1},
        {t("anything"), t("sqm"), true, "m²", 1},
        {t("anything"), t("sqm"), false, "m²", 1},
        {t("edge_finish"), t("linearM"), true, "m", 3.28084},
        {t("edge_finish"), t("linear_ft"), true, "m", 3.28084},
        {t("labor"), t("lin ft"), false, "lin ft", 1},
        {t("waterfall_labor"), t("flat"), true, "m", 3.28084},
        {t("delivery"), t("flat"), true, "", 1},
        // The unit rules compare the type as stored: a capitalised type has no area class.
        {t("Material"), std::nullopt, false, "", 1},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE((c.type.value_or(QStringLiteral("<none>")) + QStringLiteral(" / ") +
                      c.unit.value_or(QStringLiteral("<none>")) + (c.metric ? " metric" : " imperial"))
                         .toStdString());
        EXPECT_EQ(quoteLineUnitSuffix(c.type, c.metric, c.unit), QString::fromUtf8(c.suffix));
        EXPECT_DOUBLE_EQ(quoteLineDisplayFactor(c.type, c.metric, c.unit), c.displayFactor);
    }
}

TEST(QuoteLineUnits, ShopUnitConversionOfAMetricMaterialLine) {
    EXPECT_NEAR(quoteLineQtyInShopUnit(t("material"), true, std::nullopt, 107.639), 10, 1e-9);
    EXPECT_NEAR(quoteLineUnitPriceInShopUnit(t("material"), true, std::nullopt, 10), 107.639, 1e-9);
    EXPECT_DOUBLE_EQ(quoteLineQtyInShopUnit(t("material"), false, std::nullopt, 107.639), 107.639);
}

TEST(QuoteLineUnits, EditorFactorIsDecidedByTheUnitAloneWithTheExactFoot) {
    const struct {
        OptText unit;
        bool metric;
        double factor;
    } cases[] = {
        {t("sqft"), true, 10.7639},
        {t("linearFt"), true, 3.280839895013123},
        {t("linear_ft"), true, 3.280839895013123},
        {t("lin ft"), true, 3.280839895013123},
        {t("linearM"), true, 1},
        {t("sqm"), true, 1},
        {t("each"), true, 1},
        {std::nullopt, true, 1},
        {t("sqft"), false, 1},
        {t("linear_ft"), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_DOUBLE_EQ(quoteLineUnitFactor(c.unit, c.metric), c.factor);
    }
    // The two families never trade their foot.
    EXPECT_NE(quoteLineUnitFactor(t("linear_ft"), true),
              quoteLineDisplayFactor(t("edge"), true, t("linear_ft")));
}

TEST(QuoteLineUnits, DefaultAndEffectiveUnits) {
    const struct {
        const char* type;
        const char* unit;
    } defaults[] = {{"material", "sqft"},
                    {"waterfall", "sqft"},
                    {"edge_finish", "linearFt"},
                    {"mitered", "linearFt"},
                    {"mitered_material", "each"},
                    {"delivery", "flat"},
                    {"other", "flat"},
                    {"labor", "each"},
                    {"Material", "each"},
                    {"", "each"}};
    for (const auto& c : defaults) {
        EXPECT_EQ(quoteLineDefaultUnit(QString::fromUtf8(c.type)), QString::fromUtf8(c.unit)) << c.type;
    }
    const struct {
        const char* saved;
        const char* shown;
    } effective[] = {{"linearFt", "linear_ft"}, {"lin ft", "linear_ft"}, {"linearM", "linear_ft"},
                     {"sqm", "sqft"},           {"hour", "hour"},        {"bags", "bags"}};
    for (const auto& c : effective) {
        EXPECT_EQ(quoteLineEffectiveUnit(QString::fromUtf8(c.saved)), QString::fromUtf8(c.shown)) << c.saved;
    }
}

TEST(QuoteLineUnits, UnitLabelsFollowTheMeasurementSystem) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    EXPECT_EQ(quoteLineUnitLabel(QStringLiteral("sqft"), en, false), QStringLiteral("Per Square Foot"));
    EXPECT_EQ(quoteLineUnitLabel(QStringLiteral("sqft"), en, true), QStringLiteral("Per Square Meter"));
    EXPECT_EQ(quoteLineUnitLabel(QStringLiteral("linear_ft"), en, true), QStringLiteral("Per Linear Meter"));
    EXPECT_EQ(quoteLineUnitLabel(QStringLiteral("hour"), en, true), QStringLiteral("Per Hour"));
    EXPECT_EQ(quoteLineUnitLabel(QStringLiteral("bags"), en, false), QStringLiteral("Flat Rate"));
}

TEST(QuoteLineTypes, TaxCategoryLabelIconAndColourOfEachType) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const struct {
        const char* type;
        TaxCategory category;
        const char* label;
        const char* icon;
        std::optional<quint32> color;
    } cases[] = {
        {"material", TaxCategory::material, "Material", "layers", 0xFF2196F3},
        {"Material", TaxCategory::material, "Material", "layers", 0xFF2196F3},
        {"fabrication", TaxCategory::fabrication, "Production", "inventory_2_outlined", std::nullopt},
        {"edge_flat_rate", TaxCategory::fabrication, "Edge Finish", "border_style", 0xFF9C27B0},
        {"corner", TaxCategory::fabrication, "Corner Treatments", "rounded_corner", 0xFF9C27B0},
        {"bumpout", TaxCategory::fabrication, "bumpout", "inventory_2_outlined", std::nullopt},
        {"shipping", TaxCategory::delivery, "shipping", "inventory_2_outlined", std::nullopt},
        {"waste", TaxCategory::material, "Waste Factor", "delete_sweep_outlined", std::nullopt},
        {"installation", TaxCategory::installation, "Installation", "handyman", 0xFFFF9800},
        {"labor", TaxCategory::labor, "Labor", "inventory_2_outlined", std::nullopt},
        {"other", TaxCategory::other, "Other", "inventory_2_outlined", std::nullopt},
        {"Granite Slab", TaxCategory::other, "Granite Slab", "inventory_2_outlined", std::nullopt},
        {"", TaxCategory::other, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromUtf8(c.type);
        EXPECT_EQ(taxCategoryFromItemType(type), c.category);
        EXPECT_EQ(quoteLineTypeLabel(type, en), QString::fromUtf8(c.label));
        EXPECT_EQ(quoteLineTypeIconName(type), QString::fromUtf8(c.icon));
        EXPECT_EQ(quoteLineTypeColor(type), c.color);
    }
}

TEST(QuoteLineTypes, StoredTaxCategoryIsReadByItsExactName) {
    EXPECT_EQ(parseTaxCategory(t("labor")), TaxCategory::labor);
    EXPECT_EQ(parseTaxCategory(t("delivery")), TaxCategory::delivery);
    EXPECT_EQ(parseTaxCategory(t("Material")), TaxCategory::other);
    EXPECT_EQ(parseTaxCategory(t("")), TaxCategory::other);
    EXPECT_EQ(parseTaxCategory(std::nullopt), TaxCategory::other);
    EXPECT_EQ(taxCategoryText(TaxCategory::fabrication), QStringLiteral("TaxCategory.fabrication"));
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    EXPECT_EQ(taxCategoryLocalizedName(TaxCategory::labor, pt), QStringLiteral("Mão de obra"));
    EXPECT_EQ(taxCategoryIconName(TaxCategory::other), QStringLiteral("keyboard_control"));
}

}  // namespace
}  // namespace hm
