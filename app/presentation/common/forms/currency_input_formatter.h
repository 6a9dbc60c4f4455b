#pragma once

#include "presentation/common/forms/input_formatter.h"

namespace hm {

// Keeps a money field well formed while the user types. In cents mode digits enter from the right
// (2500 shows 25.00); in whole-unit mode the user types the decimal mark. The mode is one setting for
// the whole application, taken from the user's price entry preference.
class CurrencyInputFormatter : public InputFormatter {
public:
    explicit CurrencyInputFormatter(QString currencyCode, bool allowNegative = false);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

    // The amount with grouped thousands and exactly two decimals in the currency's marks.
    static QString format(const QString& currencyCode, double amount);
    // The text to pre-fill a money field with. In whole-unit mode it carries no thousands marks: the edit
    // filter reads the first mark as the decimal mark, so a grouped 1,000.00 would turn into 1.00 on the
    // first keystroke.
    static QString fieldText(const QString& currencyCode, double amount);
    static double parse(const QString& text);

    static bool wholeUnitEntry();
    static void setWholeUnitEntry(bool whole);
    // The user's "price_entry_mode": "whole" switches to whole-unit entry, anything else to cents.
    static void applyPriceEntryMode(const QString& mode);

private:
    EditValue formatCents(const EditValue& value) const;
    EditValue formatWholeUnit(const EditValue& value) const;

    QString currencyCode_;
    bool allowNegative_;
};

}  // namespace hm
