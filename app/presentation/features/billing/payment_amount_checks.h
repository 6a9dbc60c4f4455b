#pragma once

#include <QString>
#include <optional>

namespace hm {

// How far an amount may pass an open balance: half a cent, so a rounded balance can be paid in full.
inline constexpr double kOpenBalanceTolerance = 0.005;

// The amount typed for the invoice being paid, against its open balance; none when it may be sent.
// An empty entry, 0 or less (also when the invoice owes nothing) and more than the balance are refused.
std::optional<QString> invoiceAmountProblem(const QString& text, double openBalance);
// A further invoice's share of a split payment: more than 0 and within that invoice's open balance.
std::optional<QString> splitShareProblem(double amount, double openBalance);
// A receipt without an invoice: any amount above 0.
std::optional<QString> receiptAmountProblem(const QString& text);

}  // namespace hm
