#include "presentation/features/billing/invoice_filtered_totals.h"

#include <algorithm>

#include "data/models/billing/invoice.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QString InvoiceFilteredTotals::text(const QList<Invoice>& shown, const CurrencyFormatContext& money,
                                    const AppLocalizations& texts) {
    int billable = 0;
    int drafts = 0;
    double invoiced = 0;
    double owed = 0;
    double draftTotal = 0;
    for (const Invoice& invoice : shown) {
        if (invoice.status == InvoiceStatus::draft) {
            ++drafts;
            draftTotal += invoice.total;
            continue;
        }
        if (invoice.status == InvoiceStatus::cancelled) continue;
        ++billable;
        invoiced += invoice.total;
        // An overpaid invoice owes nothing rather than taking from what the others owe.
        if (invoice.status != InvoiceStatus::paid) owed += std::max(invoice.balanceDue(), 0.0);
    }
    QStringList parts{texts.invoicesShown(int(shown.size()))};
    if (billable > 0) {
        parts << texts.invoiced() + QLatin1Char(' ') + money.format(invoiced, 2);
        parts << texts.balanceDue() + QLatin1Char(' ') + money.format(owed, 2);
    }
    if (drafts > 0) parts << texts.drafts() + QLatin1Char(' ') + money.format(draftTotal, 2);
    return parts.join(QStringLiteral("  ·  "));
}

InvoiceFilteredTotals::InvoiceFilteredTotals(const QList<Invoice>& shown, const CurrencyFormatContext& money,
                                             QWidget* parent)
    : QLabel(text(shown, money, uiTexts()), parent) {
    setObjectName(QStringLiteral("invoiceFilteredTotals"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    styleLabel(this, TextRole::labelMedium, hmColors(this)[u"muted"]);
    const HmColors& colors = hmColors(this);
    setStyleSheet(
        QStringLiteral("QLabel#invoiceFilteredTotals { color: %1; padding: 10px 16px; background: %2;"
                       " border-top: 1px solid %3; }")
            .arg(colors[u"muted"].name(), colors[u"surface-2"].name(), colors[u"line"].name()));
}

}  // namespace hm
