#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;

// The tax category of a quote line. The declared order is kept: its index is used for look-ups.
enum class TaxCategory { material, labor, installation, fabrication, delivery, other };

inline constexpr int kTaxCategoryCount = 6;

// The category a line of this type falls in (the type compared lower-cased; empty gives other).
TaxCategory taxCategoryFromItemType(const QString& type);
// The "tax_category" value of a line: the bare name ("material" ... "other").
QString taxCategoryName(TaxCategory category);
// "TaxCategory." followed by the name.
QString taxCategoryText(TaxCategory category);
// A stored "tax_category": the value whose name matches exactly; absent, empty or unknown gives other.
TaxCategory parseTaxCategory(const std::optional<QString>& text);
QString taxCategoryLocalizedName(TaxCategory category, const AppLocalizations& texts);
// The standard icon-set name ("layers", "handyman" ...) and its glyph in the Material icon font.
QString taxCategoryIconName(TaxCategory category);
char16_t taxCategoryGlyph(TaxCategory category);

}  // namespace hm
