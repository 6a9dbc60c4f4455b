#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace hm {

class AppLocalizations;

// One sample job a new company can create to look around: the kind of work, the job's and its estimate's
// title, and the estimate's lines (name, whole amount).
struct GsSampleTrade {
    QString trade;
    QString title;
    QList<QPair<QString, int>> lines;

    int total() const;
};

// The six samples in the language of `l10n`.
QList<GsSampleTrade> gsSampleTrades(const AppLocalizations& l10n);

}  // namespace hm
