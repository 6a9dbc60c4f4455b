#include "presentation/features/quotes/quote_status_look.h"

#include "l10n/app_localizations.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString quoteStatusText(QuoteStatus status, const AppLocalizations& texts) {
    switch (status) {
        case QuoteStatus::draft:
            return texts.requisitionStatusDraft();
        case QuoteStatus::sent:
            return texts.statusSent();
        case QuoteStatus::accepted:
            return texts.statusAccepted();
        case QuoteStatus::rejected:
            return texts.requisitionStatusRejected();
        case QuoteStatus::expired:
            return texts.statusExpired();
        case QuoteStatus::superseded:
            break;
    }
    return texts.statusSuperseded();
}

quint32 quoteStatusFill(QuoteStatus status) {
    switch (status) {
        case QuoteStatus::sent:
            return 0xFFE3F2FD;
        case QuoteStatus::accepted:
            return 0xFFC8E6C9;
        case QuoteStatus::rejected:
            return 0xFFFFCDD2;
        case QuoteStatus::expired:
            return 0xFFFFE0B2;
        case QuoteStatus::draft:
        case QuoteStatus::superseded:
            break;
    }
    return 0xFFEEEEEE;
}

quint32 quoteStatusInk(QuoteStatus status) {
    switch (status) {
        case QuoteStatus::draft:
            return 0xFF616161;
        case QuoteStatus::sent:
            return 0xFF1976D2;
        case QuoteStatus::accepted:
            return 0xFF388E3C;
        case QuoteStatus::rejected:
            return 0xFFD32F2F;
        case QuoteStatus::expired:
            return 0xFFF57C00;
        case QuoteStatus::superseded:
            break;
    }
    return 0xFF757575;
}

quint32 quoteStatusTabColor(QuoteStatus status) {
    return status == QuoteStatus::draft ? 0xFF9E9E9E : quoteStatusInk(status);
}

QWidget* quoteStatusBadge(QuoteStatus status, QWidget* parent) {
    StatusBadgeOptions options;
    options.label = quoteStatusText(status, uiTexts());
    options.background = QColor::fromRgba(quoteStatusFill(status));
    options.foreground = QColor::fromRgba(quoteStatusInk(status));
    auto* badge = new StatusBadge(options, parent);
    badge->setObjectName(QStringLiteral("quoteStatusBadge"));
    return badge;
}

QList<QuoteMenuEntry> quoteMenuEntries(bool canDelete, const Quote& quote, const AppLocalizations& texts) {
    QList<QuoteMenuEntry> entries{{QStringLiteral("open"), texts.open(), 0xe89e}};
    if (canDelete && (quote.status == QuoteStatus::draft || quote.status == QuoteStatus::sent)) {
        entries.append({QStringLiteral("accept"), texts.quoteApprovedInternallyLabel(), 0xe8dc});
    }
    entries.append({QStringLiteral("email"), texts.sendEmail(), 0xe0be});
    entries.append({QStringLiteral("share"), texts.shareLink(), 0xe157});
    entries.append({QStringLiteral("pdf"), texts.exportPdf(), 0xe415});
    if (canDelete) {
        entries.append({QString(), QString(), 0});
        entries.append({QStringLiteral("delete"), texts.deleteQuote(), 0xe872, true});
    }
    return entries;
}

}  // namespace hm
