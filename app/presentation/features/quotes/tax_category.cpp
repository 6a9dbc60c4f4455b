#include "presentation/features/quotes/tax_category.h"

#include <QStringList>
#include <array>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

struct TaxCategoryRow {
    TaxCategory category;
    const char16_t* name;
    const char16_t* iconName;
    char16_t glyph;
};

constexpr std::array<TaxCategoryRow, kTaxCategoryCount> kTaxCategoryRows{{
    {TaxCategory::material, u"material", u"layers", 0xe53b},
    {TaxCategory::labor, u"labor", u"handyman", 0xf10b},
    {TaxCategory::installation, u"installation", u"build", 0xe869},
    {TaxCategory::fabrication, u"fabrication", u"construction", 0xea3c},
    {TaxCategory::delivery, u"delivery", u"local_shipping", 0xe558},
    {TaxCategory::other, u"other", u"keyboard_control", 0xe5d3},
}};

const TaxCategoryRow& taxCategoryRow(TaxCategory category) {
    return kTaxCategoryRows[static_cast<std::size_t>(category)];
}

}  // namespace

TaxCategory taxCategoryFromItemType(const QString& type) {
    if (type.isEmpty()) return TaxCategory::other;
    const QString lower = type.toLower();
    static const QStringList material{QStringLiteral("material"),  QStringLiteral("backsplash"),
                                      QStringLiteral("waterfall"), QStringLiteral("mitered_material"),
                                      QStringLiteral("product"),   QStringLiteral("waste")};
    static const QStringList fabrication{
        QStringLiteral("fabrication"),    QStringLiteral("edge_finish"),
        QStringLiteral("edge_flat_rate"), QStringLiteral("appliance_edge"),
        QStringLiteral("edge"),           QStringLiteral("cutout"),
        QStringLiteral("mitered"),        QStringLiteral("corner"),
        QStringLiteral("bumpout"),        QStringLiteral("waterfall_install"),
        QStringLiteral("waterfall_labor")};
    if (material.contains(lower)) return TaxCategory::material;
    if (lower == u"labor") return TaxCategory::labor;
    if (lower == u"installation") return TaxCategory::installation;
    if (fabrication.contains(lower)) return TaxCategory::fabrication;
    if (lower == u"delivery" || lower == u"shipping") return TaxCategory::delivery;
    return TaxCategory::other;
}

QString taxCategoryName(TaxCategory category) {
    return QString::fromUtf16(taxCategoryRow(category).name);
}

QString taxCategoryText(TaxCategory category) {
    return QStringLiteral("TaxCategory.") + taxCategoryName(category);
}

TaxCategory parseTaxCategory(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return TaxCategory::other;
    for (const TaxCategoryRow& row : kTaxCategoryRows) {
        if (*text == QStringView(row.name)) return row.category;
    }
    return TaxCategory::other;
}

QString taxCategoryLocalizedName(TaxCategory category, const AppLocalizations& texts) {
    switch (category) {
        case TaxCategory::material:
            return texts.material();
        case TaxCategory::labor:
            return texts.labor();
        case TaxCategory::installation:
            return texts.installation();
        case TaxCategory::fabrication:
            return texts.fabrication();
        case TaxCategory::delivery:
            return texts.delivery();
        case TaxCategory::other:
            break;
    }
    return texts.accountTypeOther();
}

QString taxCategoryIconName(TaxCategory category) {
    return QString::fromUtf16(taxCategoryRow(category).iconName);
}

char16_t taxCategoryGlyph(TaxCategory category) {
    return taxCategoryRow(category).glyph;
}

}  // namespace hm
