// The deposit and payment-schedule rules of Quote: every screen and document takes these figures from
// here instead of working money out itself.
#include <chrono>
#include <cmath>

#include "core/time/clock.h"
#include "core/utils/decimal_rounding.h"
#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/models/quotes/instalment_split.h"
#include "data/models/quotes/quote.h"

namespace hm {
namespace {

// A schedule entry's "amount": its text form read as a whole number, else as a real, else 0.
double scheduleAmount(const JsonReader& entry) {
    const QString text = entry.idOr("amount", QStringLiteral("0")).trimmed();
    if (auto whole = parseIntegerText(text)) return static_cast<double>(*whole);
    return parseRealText(text).value_or(0.0);
}

QString money(double amount) {
    return fixedDecimalText(amount, 2);
}

}  // namespace

double Quote::resolveDepositAmount() const {
    if (depositAmount && *depositAmount > 0) return *depositAmount;
    if (!depositPercentage || !(*depositPercentage > 0)) return 0;
    const double base = subtotal > 0 ? subtotal : total;
    return roundHalfAwayFromZero(base * *depositPercentage / 100, 2);
}

bool Quote::hasDepositRequirement() const {
    return depositRequired && resolveDepositAmount() > 0;
}

PaymentSchedule Quote::paymentScheduleRows() const {
    PaymentSchedule schedule;
    const qint64 count = installmentsCount.value_or(0);
    if (paymentTerms != QLatin1String("installments") || count < 1) return schedule;

    // A fixed deposit may carry fractions of a cent; the schedule prints whole cents so that its rows add
    // up to the total exactly.
    const double deposit = hasDepositRequirement() ? moneyToCents(resolveDepositAmount()) : 0;
    if (deposit > 0) schedule.rows.push_back({deposit, true, std::nullopt, 0});
    const double rest = moneyToCents(total - deposit);

    const std::vector<JsonValue> entries = installmentsSchedule.value_or(std::vector<JsonValue>{});
    std::vector<double> amounts;
    if (!entries.empty()) {
        for (const JsonValue& entry : entries)
            amounts.push_back(moneyToCents(scheduleAmount(JsonReader(entry.get()))));
    } else {
        amounts = splitToCents(rest, count);
    }

    double sum = 0.0;
    for (double amount : amounts) sum += amount;
    const double difference = moneyToCents(rest - sum);
    if (std::abs(difference) >= 0.01) {
        const double last = amounts.back() + difference;
        if (last < 0) {
            return {{},
                    QStringLiteral("The instalments add up to %1, more than the %2 left to pay; adjust the "
                                   "payment schedule.")
                        .arg(money(sum), money(rest))};
        }
        amounts.back() = moneyToCents(last);
    }

    for (size_t i = 0; i < amounts.size(); ++i) {
        std::optional<DateTime> due;
        if (i < entries.size()) due = JsonReader(entries[i].get()).lenientDate("due_date");
        schedule.rows.push_back({amounts[i], false, due, static_cast<qint64>(i) + 1});
    }
    return schedule;
}

std::optional<Client> Quote::quotedClient() const {
    if (client) return client;
    if (project) return project->client;
    return std::nullopt;
}

std::optional<QString> Quote::clientName() const {
    const auto quoted = quotedClient();
    if (!quoted) return std::nullopt;
    return quoted->name;
}

bool Quote::isAwaitingDepositPayment() const {
    return hasDepositRequirement() && !depositPaid && status != QuoteStatus::superseded;
}

Quote Quote::asSent(qint64 days) const {
    if (validUntil) return *this;
    Quote sent = *this;
    // Whole 24-hour days, not calendar days: across a daylight-saving change the time of day moves.
    sent.validUntil = DateTime::fromQDateTime(Clock::instance().now()).toLocal() +
                      std::chrono::microseconds(days * 86'400'000'000LL);
    return sent;
}

bool Quote::isQuickBooksOnly() const {
    return source == QLatin1String("quickbooks") && projectId.isEmpty();
}

}  // namespace hm
