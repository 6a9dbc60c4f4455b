#include "l10n/text_table.h"

#include "l10n/app_localizations.h"

namespace hm::l10n {

QString fillArguments(QStringView pattern, std::initializer_list<QString> arguments) {
    QString out;
    out.reserve(pattern.size() + 16 * qsizetype(arguments.size()));
    const qsizetype size = pattern.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('{')) {
            qsizetype j = i + 1;
            int number = 0;
            while (j < size && pattern.at(j).isDigit() && j - i <= 3) {
                number = number * 10 + pattern.at(j).digitValue();
                ++j;
            }
            if (j > i + 1 && j < size && pattern.at(j) == QLatin1Char('}') && number >= 1 &&
                number <= int(arguments.size())) {
                out += *(arguments.begin() + (number - 1));
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

namespace {

const Literal& cell(const AppLocalizations& l10n, const TextTable& table, int row) {
    // Portuguese is tested first, then Spanish; every other language reads English.
    if (l10n.isPortuguese()) return table.portuguese[row];
    if (l10n.isSpanish()) return table.spanish[row];
    return table.english[row];
}

}  // namespace

QString literalFor(const AppLocalizations& l10n, const TextTable& table, int row) {
    return literal(cell(l10n, table, row).view());
}

QString formatFor(const AppLocalizations& l10n, const TextTable& table, int row,
                  std::initializer_list<QString> arguments) {
    return fillArguments(cell(l10n, table, row).view(), arguments);
}

}  // namespace hm::l10n
