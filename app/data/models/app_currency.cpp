#include "data/models/app_currency.h"

#include "core/utils/decimal_rounding.h"

namespace hm {
namespace {

struct CurrencyRow {
    const char* displayName;
    const char* symbol;
    bool usesCommaDecimal;
};

constexpr CurrencyRow kRows[] = {
    {"Real Brasileiro", "R$", true}, {"US Dollar", "$", false},       {"Euro", "€", true},
    {"Peso Mexicano", "$", false},   {"Peso Argentino", "$", true},   {"Peso Chileno", "$", false},
    {"Peso Colombiano", "$", true},  {"Canadian Dollar", "$", false}, {"British Pound", "£", false},
};

const CurrencyRow& row(AppCurrency currency) {
    return kRows[static_cast<int>(currency)];
}

}  // namespace

QString AppCurrencyInfo::code(AppCurrency currency) {
    return enumJsonText(currency);
}

QString AppCurrencyInfo::displayName(AppCurrency currency) {
    return QString::fromUtf8(row(currency).displayName);
}
QString AppCurrencyInfo::symbol(AppCurrency currency) {
    return QString::fromUtf8(row(currency).symbol);
}
bool AppCurrencyInfo::usesCommaDecimal(AppCurrency currency) {
    return row(currency).usesCommaDecimal;
}

AppCurrency AppCurrencyInfo::fromCode(const QString& code) {
    return enumFromJsonValue<AppCurrency>(code.toStdString()).value_or(AppCurrency::usd);
}

QString AppCurrencyInfo::formatDecimal(AppCurrency currency, double amount) {
    const QString fixed = fixedDecimalText(amount, 2);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? fixed : fixed.left(point);
    const QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    const bool comma = usesCommaDecimal(currency);
    QString out;
    if (integer.startsWith(QLatin1Char('-'))) {
        out += QLatin1Char('-');
        integer.remove(0, 1);
    }
    const qsizetype digits = integer.size();
    for (qsizetype i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) out += comma ? QLatin1Char('.') : QLatin1Char(',');
        out += integer[i];
    }
    if (point >= 0) out += (comma ? QLatin1Char(',') : QLatin1Char('.')) + decimals;
    return out;
}

}  // namespace hm
