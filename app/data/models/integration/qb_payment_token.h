#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class QbTokenType { card, bankAccount };

template <>
struct EnumTraits<QbTokenType> {
    using T = QbTokenType;
    static constexpr std::string_view typeName = "QbTokenType";
    static constexpr std::array entries{
        EnumEntry<T>{T::card, "card", "card"},
        EnumEntry<T>{T::bankAccount, "bankAccount", "bank_account"},
    };
};

// Travels in capitals.
enum class BankAccountType { checking, savings };

template <>
struct EnumTraits<BankAccountType> {
    using T = BankAccountType;
    static constexpr std::string_view typeName = "BankAccountType";
    static constexpr std::array entries{
        EnumEntry<T>{T::checking, "checking", "CHECKING"},
        EnumEntry<T>{T::savings, "savings", "SAVINGS"},
    };
};

// A client's saved card or bank account at a card gateway. Only the last four digits are held.
struct QbPaymentToken {
    QString id;
    QString companyId;
    QString clientId;
    std::optional<QString> quickbooksCustomerId;
    QbTokenType tokenType = QbTokenType::card;
    QString lastFour;
    std::optional<QString> cardBrand;
    std::optional<qint64> expiryMonth;
    std::optional<qint64> expiryYear;
    std::optional<QString> bankName;
    std::optional<BankAccountType> accountType;
    QString gateway = QStringLiteral("quickbooks");  // "quickbooks", "stripe"
    bool isDefault = false;
    bool isVerified = true;  // matters for bank accounts only
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QbPaymentToken fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbPaymentToken&) const = default;

    // A card stays valid through the last day of its expiry month, in local time. Read against the clock.
    bool isExpired() const;
    std::optional<QString> formattedExpiry() const;  // "03/27"
    QString displayName() const;                     // "VISA ending in 1234"
    bool canBeUsed() const;
    // Fixed English status ("Pending Verification", "Expired", "Default" or empty) and its colour (ARGB).
    QString statusText() const;
    quint32 statusColor() const;
};

}  // namespace hm
