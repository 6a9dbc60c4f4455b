#pragma once

#include <QString>
#include <optional>

#include "core/utils/locale_id.h"

namespace hm {

// One currency in one locale, resolved once per view and used for many amounts.
class CurrencyFormatContext {
public:
    CurrencyFormatContext(QString currencyCode, LocaleId locale)
        : currencyCode_(std::move(currencyCode)), locale_(std::move(locale)) {}

    const QString& currencyCode() const { return currencyCode_; }
    const LocaleId& locale() const { return locale_; }

    QString format(double amount, std::optional<int> decimalDigits = std::nullopt) const;

    bool operator==(const CurrencyFormatContext&) const = default;

private:
    QString currencyCode_;
    LocaleId locale_;
};

}  // namespace hm
