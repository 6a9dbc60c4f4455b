#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace hm {

class AppLocalizations;

namespace l10n {

// One stored text: UTF-16 code units and their count (the generator counts them).
struct Literal {
    const char16_t* text;
    qsizetype size;

    QStringView view() const { return QStringView(text, size); }
};

// The literals of one catalogue file: three parallel arrays indexed by the same row number.
struct TextTable {
    const Literal* english;
    const Literal* portuguese;
    const Literal* spanish;
};

// Wraps a stored literal without copying it.
inline QString literal(QStringView text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), text.size());
}

// Replaces each {n} with the n-th argument (counted from 1) in a single pass, so an argument that itself
// contains "{2}" is inserted as it is. A marker without an argument stays in the text.
QString fillArguments(QStringView pattern, std::initializer_list<QString> arguments);

// The text of `row` in the language of `l10n`, without copying it.
QString literalFor(const AppLocalizations& l10n, const TextTable& table, int row);
// The text of `row` in the language of `l10n` with its {n} markers filled.
QString formatFor(const AppLocalizations& l10n, const TextTable& table, int row,
                  std::initializer_list<QString> arguments);

}  // namespace l10n
}  // namespace hm
