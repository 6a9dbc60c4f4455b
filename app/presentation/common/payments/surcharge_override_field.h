#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/payments/card_fee_default.h"

namespace hm {

class AppDropdownField;

// The three-way choice with which one client, account or project overrides the company's card-fee
// default: follow the default (absent), on (true) or off (false). Takes no space when the company has no
// default, leaving a stored override untouched.
class SurchargeOverrideField : public QWidget {
public:
    using OnChanged = std::function<void(std::optional<bool>)>;

    SurchargeOverrideField(std::optional<CardFeeDefault> companyDefault, std::optional<bool> value,
                           OnChanged onChanged, QWidget* parent = nullptr);

    void setValue(std::optional<bool> value);
    void setCompanyDefault(std::optional<CardFeeDefault> companyDefault);
    AppDropdownField* dropdown() const { return field_; }

    // "Company Default (Enabled 3%)" or "Company Default (Disabled)".
    static QString inheritText(const CardFeeDefault& companyDefault);

private:
    void rebuild();

    std::optional<CardFeeDefault> default_;
    std::optional<bool> value_;
    OnChanged onChanged_;
    AppDropdownField* field_ = nullptr;
};

}  // namespace hm
