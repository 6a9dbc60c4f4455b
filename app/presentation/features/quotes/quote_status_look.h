#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "data/models/quotes/quote.h"

class QWidget;

namespace hm {

class AppLocalizations;

// A quote status as the quotes list shows it: its label, the badge's fill and text, and the group tab's
// colour.
QString quoteStatusText(QuoteStatus status, const AppLocalizations& texts);
quint32 quoteStatusFill(QuoteStatus status);
quint32 quoteStatusInk(QuoteStatus status);
quint32 quoteStatusTabColor(QuoteStatus status);
QWidget* quoteStatusBadge(QuoteStatus status, QWidget* parent = nullptr);

// One entry of a quote's menu; an empty key is the divider.
struct QuoteMenuEntry {
    QString key;
    QString label;
    char16_t icon = 0;
    bool destructive = false;
};
// Open, accept (only with the right to delete and for drafts and sent quotes), e-mail, share and PDF, then,
// with the right to delete, a divider and the deletion.
QList<QuoteMenuEntry> quoteMenuEntries(bool canDelete, const Quote& quote, const AppLocalizations& texts);

}  // namespace hm
