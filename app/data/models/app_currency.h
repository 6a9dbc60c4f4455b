#pragma once

#include <QString>

#include "data/json/enum_table.h"

namespace hm {

// The currencies a user can choose. The table's JSON column holds the ISO code.
enum class AppCurrency { brl, usd, eur, mxn, ars, clp, cop, cad, gbp };

template <>
struct EnumTraits<AppCurrency> {
    static constexpr std::string_view typeName = "AppCurrency";
    static constexpr std::array entries{
        EnumEntry<AppCurrency>{AppCurrency::brl, "brl", "BRL"},
        EnumEntry<AppCurrency>{AppCurrency::usd, "usd", "USD"},
        EnumEntry<AppCurrency>{AppCurrency::eur, "eur", "EUR"},
        EnumEntry<AppCurrency>{AppCurrency::mxn, "mxn", "MXN"},
        EnumEntry<AppCurrency>{AppCurrency::ars, "ars", "ARS"},
        EnumEntry<AppCurrency>{AppCurrency::clp, "clp", "CLP"},
        EnumEntry<AppCurrency>{AppCurrency::cop, "cop", "COP"},
        EnumEntry<AppCurrency>{AppCurrency::cad, "cad", "CAD"},
        EnumEntry<AppCurrency>{AppCurrency::gbp, "gbp", "GBP"},
    };
};

struct AppCurrencyInfo {
    static QString code(AppCurrency currency);
    static QString displayName(AppCurrency currency);
    static QString symbol(AppCurrency currency);
    // True: "." groups thousands and "," separates decimals; false: the reverse.
    static bool usesCommaDecimal(AppCurrency currency);

    // Exact, case-sensitive match of the ISO code; anything else (empty, "brl", "JPY") is the US dollar.
    static AppCurrency fromCode(const QString& code);
    // Two decimals (the one rounding rule), grouped thousands, no symbol: 1.234.567,89 or 1,234,567.89.
    static QString formatDecimal(AppCurrency currency, double amount);
};

}  // namespace hm
