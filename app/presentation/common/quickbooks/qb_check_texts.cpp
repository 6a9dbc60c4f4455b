#include "presentation/common/quickbooks/qb_check_texts.h"

#include <QStringList>
#include <QUrl>

#include "data/models/integration/qb_reconciliation.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString qbEncodedId(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace

QColor qbCheckColor(quint32 rgb) {
    return AppColors::accentOn(QColor::fromRgba(rgb), AppTheme::current().brightness);
}

QString qbStatusLabel(const QbReconciliationRow& row) {
    const QString& status = row.status;
    if (status == u"not_in_quickbooks") return uiText(&L::qbRecStatusNotInQuickBooks, "Not in QuickBooks");
    if (status == u"missing_in_quickbooks") return uiText(&L::qbRecStatusMissing, "Deleted in QuickBooks");
    if (status == u"amount_mismatch") return uiText(&L::qbRecStatusAmountMismatch, "Amount differs");
    if (status == u"balance_mismatch") return uiText(&L::qbRecStatusBalanceMismatch, "Balance differs");
    if (status == u"applied_elsewhere")
        return uiText(&L::qbRecStatusAppliedElsewhere, "Applied to another invoice");
    if (status == u"unapplied_in_quickbooks")
        return uiText(&L::qbRecStatusUnapplied, "Unapplied credit in QuickBooks");
    if (status == u"divergent") return uiText(&L::qbRecStatusDivergent, "Edited on both sides");
    if (status == u"unknown") return uiText(&L::qbRecStatusUnknown, "Not checked");
    if (row.direction == u"inbound") return uiText(&L::qbRecDirectionInbound, "Changed in QuickBooks");
    if (row.direction == u"outbound") return uiText(&L::qbRecDirectionOutbound, "Changed in the app");
    return uiText(&L::qbRecStatusInSync, "Matches");
}

QString qbOnlyEntityLabel(const QbOnlyRow& row) {
    if (row.qbEntity == u"Estimate") return uiText(&L::quote, "Estimate");
    if (row.qbEntity == u"SalesReceipt") return uiText(&L::qbOnlyEntitySalesReceipt, "Sales receipt");
    if (row.qbEntity == u"Payment") return uiText(&L::qbRecEntityPayment, "Payment");
    return uiText(&L::invoice, "Invoice");
}

std::optional<QString> qbDocPath(const QbReconciliationRow& row) {
    if (!row.quickbooksId || row.quickbooksId->isEmpty()) return std::nullopt;
    const QString id = qbEncodedId(*row.quickbooksId);
    if (row.entity == u"quote") return QStringLiteral("estimate?txnId=") + id;
    if (row.entity == u"order" || row.entity == u"invoice") return QStringLiteral("invoice?txnId=") + id;
    if (row.entity == u"payment") return QStringLiteral("recvpayment?txnId=") + id;
    return std::nullopt;
}

QString qbOnlyDocPath(const QbOnlyRow& row) {
    const QString id = qbEncodedId(row.quickbooksId);
    if (row.qbEntity == u"Estimate") return QStringLiteral("estimate?txnId=") + id;
    if (row.qbEntity == u"SalesReceipt") return QStringLiteral("salesreceipt?txnId=") + id;
    if (row.qbEntity == u"Payment") return QStringLiteral("recvpayment?txnId=") + id;
    return QStringLiteral("invoice?txnId=") + id;
}

QbCheckSummaryText QbCheckSummaryText::of(const std::optional<QbReconciliation>& reconciliation) {
    QbCheckSummaryText summary;
    if (!reconciliation || !reconciliation->connected) return summary;
    const QbReconciliationCounts& counts = reconciliation->counts;
    const int onlyInQuickBooks = int(reconciliation->quickbooksOnly.size());
    if (counts.inSync + counts.warning + counts.error == 0 && onlyInQuickBooks == 0) return summary;
    summary.shown = true;
    summary.allMatch = counts.warning == 0 && counts.error == 0 && onlyInQuickBooks == 0;
    if (reconciliation->quickbooksUnreachable) {
        summary.tone = Tone::muted;
        summary.text = uiText(&L::qbRecUnreachable, "Could not read QuickBooks — showing the app side only");
        return summary;
    }
    summary.tone = counts.error >= 1                              ? Tone::bad
                   : (counts.warning > 0 || onlyInQuickBooks > 0) ? Tone::attention
                                                                  : Tone::good;
    if (summary.allMatch) {
        summary.text = uiText(&L::qbRecAllMatch, "Everything matches QuickBooks");
        return summary;
    }
    const AppLocalizations& texts = uiTexts();
    QStringList parts;
    if (counts.error > 0) parts << texts.qbRecOffCount(int(counts.error));
    if (counts.warning > 0) parts << texts.qbRecReviewCount(int(counts.warning));
    if (onlyInQuickBooks > 0) parts << texts.qbOnlyCount(onlyInQuickBooks);
    summary.text = parts.join(QStringLiteral(" · "));
    return summary;
}

}  // namespace hm
