#include <gtest/gtest.h>

#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/integration/qb_payment_token.h"
#include "data/models/integration/qb_payment_transaction.h"
#include "support/fake_clock.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

QbPaymentToken card(std::optional<qint64> month, std::optional<qint64> year) {
    QbPaymentToken t;
    t.lastFour = QStringLiteral("1234");
    t.expiryMonth = month;
    t.expiryYear = year;
    return t;
}

QDateTime local(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

TEST(QbPaymentToken, CardStaysValidThroughTheLastDayOfItsMonth) {
    test::TimeZoneGuard zone("America/New_York");
    test::FakeClock clock;
    struct Case {
        QDateTime now;
        std::optional<qint64> month;
        std::optional<qint64> year;
        bool expired;
    };
    for (const Case& c : {
             Case{local(2025, 5, 30, 23, 59), 5, 2025, false},
             Case{local(2025, 5, 31, 0, 0), 5, 2025, false},
             Case{local(2025, 5, 31, 23, 59), 5, 2025, false},
             Case{local(2025, 6, 1, 0, 0), 5, 2025, true},
             // December rolls into the next year; month 13 of 2025 is January 2026.
             Case{local(2025, 12, 31, 23, 59), 12, 2025, false},
             Case{local(2026, 1, 1, 0, 0), 12, 2025, true},
             Case{local(2026, 1, 31, 12, 0), 13, 2025, false},
             Case{local(2026, 2, 1, 0, 0), 13, 2025, true},
             // The month's end is local: 03:59 UTC on 1 June is still 31 May in New York.
             Case{QDateTime(QDate(2025, 6, 1), QTime(3, 59), QTimeZone::utc()), 5, 2025, false},
             Case{QDateTime(QDate(2025, 6, 1), QTime(4, 0), QTimeZone::utc()), 5, 2025, true},
             Case{local(2030, 1, 1, 0, 0), 5, std::nullopt, false},
             Case{local(2030, 1, 1, 0, 0), 5, 99999999, false},
         }) {
        clock.setNow(c.now);
        EXPECT_EQ(card(c.month, c.year).isExpired(), c.expired) << c.now.toString(Qt::ISODate).toStdString();
    }
    QbPaymentToken bank = card(1, 2000);
    bank.tokenType = QbTokenType::bankAccount;
    EXPECT_FALSE(bank.isExpired());
    EXPECT_FALSE(bank.formattedExpiry());
}

TEST(QbPaymentToken, FormattedExpiryAndDisplayName) {
    EXPECT_EQ(card(3, 2027).formattedExpiry(), QStringLiteral("03/27"));
    EXPECT_EQ(card(12, 2005).formattedExpiry(), QStringLiteral("12/05"));
    EXPECT_EQ(card(13, 2100).formattedExpiry(), QStringLiteral("13/00"));
    EXPECT_FALSE(card(3, std::nullopt).formattedExpiry());

    QbPaymentToken visa = card(3, 2027);
    visa.cardBrand = QStringLiteral("visa");
    EXPECT_EQ(visa.displayName(), QStringLiteral("VISA ending in 1234"));
    EXPECT_EQ(card(3, 2027).displayName(), QStringLiteral("Card ending in 1234"));
    QbPaymentToken bank;
    bank.tokenType = QbTokenType::bankAccount;
    bank.lastFour = QStringLiteral("6789");
    EXPECT_EQ(bank.displayName(), QStringLiteral("Bank Checking ending in 6789"));
    bank.accountType = BankAccountType::savings;
    EXPECT_EQ(bank.displayName(), QStringLiteral("Bank Savings ending in 6789"));
}

TEST(QbPaymentToken, StatusTable) {
    test::FakeClock clock(QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()));
    struct Case {
        QbTokenType type;
        bool verified;
        bool isDefault;
        qint64 expiryYear;
        const char* text;
        quint32 color;
        bool usable;
    };
    for (const Case& c : {
             Case{QbTokenType::bankAccount, false, true, 2030, "Pending Verification", 0xFFFF9800, false},
             Case{QbTokenType::card, false, false, 2030, "", 0xFF9E9E9E, true},
             Case{QbTokenType::card, true, true, 2020, "Expired", 0xFFF44336, false},
             Case{QbTokenType::card, true, true, 2030, "Default", 0xFF4CAF50, true},
             Case{QbTokenType::bankAccount, true, false, 2020, "", 0xFF9E9E9E, true},
         }) {
        QbPaymentToken t = card(6, c.expiryYear);
        t.tokenType = c.type;
        t.isVerified = c.verified;
        t.isDefault = c.isDefault;
        EXPECT_EQ(t.statusText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(t.statusColor(), c.color) << c.text;
        EXPECT_EQ(t.canBeUsed(), c.usable) << c.text;
    }
}

TEST(QbPaymentToken, ReadingAndRoundTrip) {
    const auto t = QbPaymentToken::fromJson(parse(R"({"token_type": "card", "last_four": "4242",
        "expiry_month": 4.0, "expiry_year": 2027, "client_id": 7, "created_at": "2024-01-01T00:00:00Z"})"));
    EXPECT_TRUE(t.id.isEmpty());
    EXPECT_EQ(t.clientId, QStringLiteral("7"));
    EXPECT_EQ(t.expiryMonth, 4);
    EXPECT_TRUE(t.isVerified);
    EXPECT_EQ(t.gateway, QStringLiteral("quickbooks"));
    EXPECT_EQ(test::roundTrip(t), t);
    const auto bank = QbPaymentToken::fromJson(
        parse(R"({"token_type": "bank_account", "last_four": "1", "account_type": "SAVINGS"})"));
    EXPECT_EQ(bank.accountType, BankAccountType::savings);
    EXPECT_EQ(bank.toJson()["account_type"], "SAVINGS");

    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"last_four": "1"})",
                  "token_type: A value must be provided. Supported values: card, bank_account"},
             Case{R"({"token_type": "card"})", "last_four: a value is required"},
             Case{R"({"token_type": "bank_account", "last_four": "1", "account_type": "savings"})",
                  "account_type: `savings` is not one of the supported values: CHECKING, SAVINGS"},
             Case{R"({"token_type": "card", "last_four": "1", "expiry_month": "04"})",
                  "expiry_month: expected a number, found text"},
         }) {
        EXPECT_EQ(readError<QbPaymentToken>(c.json), c.error) << c.json;
    }
}

TEST(QbPaymentTransaction, ReadingAndResults) {
    const auto t =
        QbPaymentTransaction::fromJson(parse(R"({"type": "void", "status": "voided", "amount": "12.5",
        "raw_response": {"code": "00"}, "payment_method_type": "bank_account"})"));
    EXPECT_EQ(t.transactionType, QbTransactionType::voidType);
    EXPECT_EQ(t.amount, 12.5);
    EXPECT_EQ(t.currency, QStringLiteral("USD"));
    EXPECT_EQ(t.toJson()["type"], "void");
    EXPECT_EQ(test::roundTrip(t), t);
    EXPECT_EQ(enumTextForm(QbTransactionType::voidType), QStringLiteral("QbTransactionType.voidType"));
    EXPECT_EQ(
        QbPaymentTransaction::fromJson(parse(R"({"type": "charge", "status": "pending", "amount": true})"))
            .amount,
        0.0);
    EXPECT_EQ(
        readError<QbPaymentTransaction>(R"({"type": "charge", "status": "settled"})"),
        "status: `settled` is not one of the supported values: pending, authorized, captured, declined, "
        "refunded, voided");
    EXPECT_EQ(
        readError<QbPaymentTransaction>(R"({"type": "charge", "status": "pending", "raw_response": "ok"})"),
        "raw_response: expected an object, found text");

    QbPaymentTransaction declined = t;
    declined.declineMessage.reset();
    EXPECT_EQ(QbPaymentResult::declined(declined).failureMessage, QStringLiteral("Payment declined"));
    declined.declineMessage = QStringLiteral("Insufficient funds");
    const auto result = QbPaymentResult::declined(declined);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failureMessage, QStringLiteral("Insufficient funds"));
    EXPECT_TRUE(result.gatewayTransaction);
    EXPECT_FALSE(QbPaymentResult::success(t).failureMessage);
}

}  // namespace
}  // namespace hm
