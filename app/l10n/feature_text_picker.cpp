#include "l10n/feature_text_picker.h"

#include "l10n/app_localizations.h"

namespace hm::l10n {

QString pickEnEsPt(const AppLocalizations& l10n, const QString& english, const QString& spanish,
                   const QString& portuguese) {
    if (l10n.isPortuguese()) return portuguese;
    if (l10n.isSpanish()) return spanish;
    return english;
}

QString pickEnPtEs(const AppLocalizations& l10n, const QString& english, const QString& portuguese,
                   const QString& spanish) {
    if (l10n.isPortuguese()) return portuguese;
    if (l10n.isSpanish()) return spanish;
    return english;
}

const KeyedText* findKeyed(const QString& key, std::span<const KeyedText> table) {
    for (const KeyedText& row : table) {
        if (key == QLatin1String(row.key)) return &row;
    }
    return nullptr;
}

QString pickRow(const AppLocalizations& l10n, const KeyedText& row) {
    return pickEnPtEs(l10n, QString::fromUtf8(row.english), QString::fromUtf8(row.portuguese),
                      QString::fromUtf8(row.spanish));
}

QString pickKeyed(const AppLocalizations& l10n, const QString& key, std::span<const KeyedText> table) {
    const KeyedText* row = findKeyed(key, table);
    return row ? pickRow(l10n, *row) : key;
}

}  // namespace hm::l10n
