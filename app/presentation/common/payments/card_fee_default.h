#pragma once

#include <QString>
#include <optional>

namespace hm {

// The company's default for passing the card-processing fee on to customers, as its card gateway sets it.
// Absent when the company has no active, configured gateway that supports surcharges.
struct CardFeeDefault {
    bool enabled = false;
    QString mode;     // "surcharge" or "dual_pricing"
    double rate = 0;  // percent

    bool operator==(const CardFeeDefault&) const = default;

    // "3" for a whole rate, else the shortest decimal form ("2.5").
    static QString rateText(double rate);
};

// Who decided that a card fee applies to a document.
enum class CardFeeSource { recordOverride, companyDefault };

// Whether the fee applies: the first override that is set wins (most specific first), else the company
// default. Absent when no fee applies or the company has no default at all.
std::optional<CardFeeSource> cardFeeSource(const std::optional<CardFeeDefault>& companyDefault,
                                           const QList<std::optional<bool>>& overrides);

}  // namespace hm
