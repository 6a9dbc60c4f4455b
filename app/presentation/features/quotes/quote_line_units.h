#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;

// Quote lines store quantities and unit prices in imperial shop units (square feet, linear feet, counts);
// a metric user sees and types square metres and metres. These rules are the one place where a line's
// type and unit decide its suffix and its conversion.
//
// Two conversion families exist and are never exchanged: the editor converts by the unit alone with the
// exact foot (quoteLineUnitFactor), the quote page and the quote PDF by unit and type with 3.28084
// (quoteLineDisplayFactor).

// The text shown after a quantity: "sq ft", "m²", "lin ft", "m", "ea", "hr" or "".
QString quoteLineUnitSuffix(const std::optional<QString>& type, bool metric,
                            const std::optional<QString>& unit);

// A line priced by hand: no type, or exactly "item", "other" or "custom".
bool quoteLineIsHandPriced(const std::optional<QString>& type);

// The factor between a stored imperial figure and what the quote page and the PDF show.
double quoteLineDisplayFactor(const std::optional<QString>& type, bool metric,
                              const std::optional<QString>& unit);
// A stored quantity in the unit the user sees (unrounded).
double quoteLineQtyInShopUnit(const std::optional<QString>& type, bool metric,
                              const std::optional<QString>& unit, double qty);
// A stored unit price per unit the user sees (unrounded).
double quoteLineUnitPriceInShopUnit(const std::optional<QString>& type, bool metric,
                                    const std::optional<QString>& unit, double unitPrice);

// The unit a line of this type gets when it has none: "sqft", "linearFt", "each" or "flat".
QString quoteLineDefaultUnit(const QString& type);
// The editor's factor, decided by the unit alone.
double quoteLineUnitFactor(const std::optional<QString>& unit, bool metric);
// A saved unit as one of the editor's five choices ("sqft", "linear_ft", "each", "hour", "flat").
QString quoteLineEffectiveUnit(const QString& savedUnit);
// The editor's unit choices, in the order they are offered.
const QStringList& quoteLineUnitChoices();
QString quoteLineUnitLabel(const QString& unit, const AppLocalizations& texts, bool metric);

// Square feet per square metre, and feet per metre in the editor's exact form and the shared short form.
inline constexpr double kSquareFeetPerSquareMetre = 10.7639;
inline constexpr double kEditorFeetPerMetre = 1.0 / 0.3048;
inline constexpr double kDisplayFeetPerMetre = 3.28084;

}  // namespace hm
