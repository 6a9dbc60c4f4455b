#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

enum class QbTransactionType { charge, capture, refund, voidType };

template <>
struct EnumTraits<QbTransactionType> {
    using T = QbTransactionType;
    static constexpr std::string_view typeName = "QbTransactionType";
    static constexpr std::array entries{
        EnumEntry<T>{T::charge, "charge", "charge"},
        EnumEntry<T>{T::capture, "capture", "capture"},
        EnumEntry<T>{T::refund, "refund", "refund"},
        EnumEntry<T>{T::voidType, "voidType", "void"},
    };
};

enum class QbTransactionStatus { pending, authorized, captured, declined, refunded, voided };

template <>
struct EnumTraits<QbTransactionStatus> {
    using S = QbTransactionStatus;
    static constexpr std::string_view typeName = "QbTransactionStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::pending, "pending", "pending"},
        EnumEntry<S>{S::authorized, "authorized", "authorized"},
        EnumEntry<S>{S::captured, "captured", "captured"},
        EnumEntry<S>{S::declined, "declined", "declined"},
        EnumEntry<S>{S::refunded, "refunded", "refunded"},
        EnumEntry<S>{S::voided, "voided", "voided"},
    };
};

enum class QbPaymentMethodType { card, bankAccount };

template <>
struct EnumTraits<QbPaymentMethodType> {
    using T = QbPaymentMethodType;
    static constexpr std::string_view typeName = "QbPaymentMethodType";
    static constexpr std::array entries{
        EnumEntry<T>{T::card, "card", "card"},
        EnumEntry<T>{T::bankAccount, "bankAccount", "bank_account"},
    };
};

// One charge, capture, refund or void at the card gateway.
struct QbPaymentTransaction {
    QString id;
    QString companyId;
    QString paymentId;
    QString invoiceId;
    std::optional<QString> quickbooksChargeId;
    std::optional<QString> quickbooksCaptureId;
    QbTransactionType transactionType = QbTransactionType::charge;  // travels as "type"
    QbTransactionStatus status = QbTransactionStatus::pending;
    double amount = 0.0;  // a number sent as text is read; anything unreadable is 0
    QString currency = QStringLiteral("USD");
    std::optional<QbPaymentMethodType> paymentMethodType;
    std::optional<QString> lastFour;
    std::optional<QString> cardBrand;
    std::optional<QString> authCode;
    std::optional<QString> avsResult;
    std::optional<QString> cvvResult;
    std::optional<QString> declineCode;
    std::optional<QString> declineMessage;
    std::optional<JsonValue> rawResponse;  // the gateway's answer as sent
    std::optional<QString> idempotencyKey;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QbPaymentTransaction fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbPaymentTransaction&) const = default;
};

// The outcome of a charge or refund request, built by the card-payment repository.
struct QbPaymentResult {
    bool succeeded = false;
    // The request left but no readable answer came back: the card may or may not have been charged.
    // Neither a success nor a decline; the user has to check the payments before charging again.
    bool outcomeUnknown = false;
    std::optional<QbPaymentTransaction> gatewayTransaction;  // also carried by a decline
    std::optional<QString> failureMessage;                   // absent on success

    static QbPaymentResult success(QbPaymentTransaction transaction);
    // The transaction's decline message, or "Payment declined" when it gives none.
    static QbPaymentResult declined(QbPaymentTransaction transaction);
    static QbPaymentResult failure(const QString& errorText);
    static QbPaymentResult unknownOutcome();
};

}  // namespace hm
