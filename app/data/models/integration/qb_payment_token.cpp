#include "data/models/integration/qb_payment_token.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "core/time/clock.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QbPaymentToken QbPaymentToken::fromJson(const Json& json) {
    const JsonReader r(json);
    QbPaymentToken t;
    t.id = r.idOr("id", QString());
    t.companyId = r.idOr("company_id", QString());
    t.clientId = r.idOr("client_id", QString());
    t.quickbooksCustomerId = r.optText("quickbooks_customer_id");
    t.tokenType = r.enumValue<QbTokenType>("token_type");
    t.lastFour = r.text("last_four");
    t.cardBrand = r.optText("card_brand");
    t.expiryMonth = r.optTruncInt("expiry_month");
    t.expiryYear = r.optTruncInt("expiry_year");
    t.bankName = r.optText("bank_name");
    t.accountType = r.optEnum<BankAccountType>("account_type");
    t.gateway = r.textOr("gateway", t.gateway);
    t.isDefault = r.flag("is_default", false);
    t.isVerified = r.flag("is_verified", true);
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    return t;
}

Json QbPaymentToken::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("client_id", clientId)
        .put("quickbooks_customer_id", quickbooksCustomerId)
        .put("token_type", tokenType)
        .put("last_four", lastFour)
        .put("card_brand", cardBrand)
        .put("expiry_month", expiryMonth)
        .put("expiry_year", expiryYear)
        .put("bank_name", bankName)
        .put("account_type", accountType)
        .put("gateway", gateway)
        .put("is_default", isDefault)
        .put("is_verified", isVerified)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

bool QbPaymentToken::isExpired() const {
    if (tokenType != QbTokenType::card || !expiryMonth || !expiryYear) return false;
    // Months outside 1..12 roll into the neighbouring years (month 13 of 2025 is January 2026). Years
    // beyond what a calendar date holds are no real expiry; such a card is not treated as expired.
    if (*expiryYear < -9999 || *expiryYear > 9999 || *expiryMonth < -120000 || *expiryMonth > 120000)
        return false;
    const QDate firstOfExpiryMonth =
        QDate(static_cast<int>(*expiryYear), 1, 1).addMonths(static_cast<int>(*expiryMonth) - 1);
    // The card is good through the whole last day of the month: it expires when the next month starts.
    const QDateTime endOfValidity(firstOfExpiryMonth.addMonths(1), QTime(0, 0), Qt::LocalTime);
    return Clock::instance().now() >= endOfValidity;
}

std::optional<QString> QbPaymentToken::formattedExpiry() const {
    if (tokenType != QbTokenType::card || !expiryMonth || !expiryYear) return std::nullopt;
    const qint64 year = ((*expiryYear % 100) + 100) % 100;
    return QStringLiteral("%1/%2")
        .arg(*expiryMonth, 2, 10, QLatin1Char('0'))
        .arg(year, 2, 10, QLatin1Char('0'));
}

QString QbPaymentToken::displayName() const {
    const QString ending = QStringLiteral(" ending in ") + lastFour;
    if (tokenType == QbTokenType::card)
        return (cardBrand ? cardBrand->toUpper() : QStringLiteral("Card")) + ending;
    const QString kind =
        accountType == BankAccountType::savings ? QStringLiteral("Savings") : QStringLiteral("Checking");
    return bankName.value_or(QStringLiteral("Bank")) + QLatin1Char(' ') + kind + ending;
}

bool QbPaymentToken::canBeUsed() const {
    const bool unverifiedBank = tokenType == QbTokenType::bankAccount && !isVerified;
    return !unverifiedBank && !isExpired();
}

QString QbPaymentToken::statusText() const {
    if (tokenType == QbTokenType::bankAccount && !isVerified) return QStringLiteral("Pending Verification");
    if (isExpired()) return QStringLiteral("Expired");
    if (isDefault) return QStringLiteral("Default");
    return {};
}

quint32 QbPaymentToken::statusColor() const {
    if (tokenType == QbTokenType::bankAccount && !isVerified) return 0xFFFF9800;
    if (isExpired()) return 0xFFF44336;
    if (isDefault) return 0xFF4CAF50;
    return 0xFF9E9E9E;
}

}  // namespace hm
