#pragma once

#include "presentation/common/forms/input_formatter.h"

namespace hm {

// Groups a national phone number live by its country's mask ("#" is a digit, anything else is copied).
// The country is changed in place when the user picks another one.
class PhoneMaskFormatter : public InputFormatter {
public:
    explicit PhoneMaskFormatter(QString countryCode) : countryCode_(std::move(countryCode)) {}

    const QString& countryCode() const { return countryCode_; }
    void setCountryCode(const QString& code) { countryCode_ = code; }

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

    static QString getMask(const QString& countryCode, int digitCount);
    static QString applyMask(const QString& digits, const QString& mask);
    // US and CA numbers longer than ten digits lose a leading trunk "1".
    static QString dropTrunkPrefix(const QString& digits, const QString& countryCode);
    static QString formatNumber(const QString& digits, const QString& countryCode);
    static QString stripFormatting(const QString& text);
    // Example number for the empty box; empty for countries without one.
    static QString getHint(const QString& countryCode);

private:
    QString countryCode_;
};

}  // namespace hm
