#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/time/date_time.h"

class QWidget;

namespace hm {
struct BulkDeleteOutcome;
}

namespace hm {

// Pieces of the search panels of the invoice and payment lists.
namespace billing_panel {

// The direction chip: arrows with "A → Z" / "Z → A" for amounts and names, else oldest or newest first.
QWidget* sortDirectionChip(bool ascending, bool byText, std::function<void()> onTap);

// A filter's date range as a from-and-to field; each change hands both bounds back (a cleared one as
// none), a picked day as the start of that local day.
QWidget* dateRangeField(
    const std::optional<DateTime>& from, const std::optional<DateTime>& to,
    std::function<void(std::optional<DateTime> from, std::optional<DateTime> to)> onChanged);

// "Minimum" and "Maximum" with the currency symbol before each, non-negative and at most two decimals. Every
// edit hands both texts back.
QWidget* amountRangeFields(const QString& symbol, const QString& minText, const QString& maxText,
                           const QString& namePrefix,
                           std::function<void(QString min, QString max)> onChanged);

// A field's text as an amount bound: empty or not a number gives none.
std::optional<double> amountBound(const QString& text);
// A bound as its field shows it: the nearest whole number, empty when none.
QString amountBoundText(const std::optional<double>& bound);

// The message after a bulk deletion: how many went ("3 invoices deleted"), how many of each way
// ("2 ✓  •  1 ✕"), or the last failure (`allFailed` when there is none).
void reportBulkDelete(QWidget* context, const BulkDeleteOutcome& outcome, const QString& pluralNoun,
                      const QString& allFailed);

}  // namespace billing_panel

}  // namespace hm
