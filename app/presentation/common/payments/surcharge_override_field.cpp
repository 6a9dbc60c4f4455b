#include "presentation/common/payments/surcharge_override_field.h"

#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

const QString kInherit = QStringLiteral("inherit");
const QString kOn = QStringLiteral("on");
const QString kOff = QStringLiteral("off");

QString keyOf(std::optional<bool> value) {
    if (!value) return kInherit;
    return *value ? kOn : kOff;
}

}  // namespace

SurchargeOverrideField::SurchargeOverrideField(std::optional<CardFeeDefault> companyDefault,
                                               std::optional<bool> value, OnChanged onChanged,
                                               QWidget* parent)
    : QWidget(parent), default_(std::move(companyDefault)), value_(value), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("SurchargeOverrideField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    rebuild();
}

QString SurchargeOverrideField::inheritText(const CardFeeDefault& companyDefault) {
    const AppLocalizations& texts = uiTexts();
    const QString summary = companyDefault.enabled
                                ? texts.enabled() + QLatin1Char(' ') +
                                      CardFeeDefault::rateText(companyDefault.rate) + QLatin1Char('%')
                                : texts.disabled();
    return texts.companyDefault(summary);
}

void SurchargeOverrideField::setValue(std::optional<bool> value) {
    value_ = value;
    if (field_) field_->setValue(keyOf(value_));
}

void SurchargeOverrideField::setCompanyDefault(std::optional<CardFeeDefault> companyDefault) {
    default_ = std::move(companyDefault);
    rebuild();
}

void SurchargeOverrideField::rebuild() {
    if (field_) {
        field_->deleteLater();
        field_ = nullptr;
    }
    setVisible(default_.has_value());
    if (!default_) return;
    const AppLocalizations& texts = uiTexts();
    DropdownItem inherit{kInherit, inheritText(*default_), std::nullopt, QString()};
    inherit.muted = true;
    AppDropdownFieldOptions options;
    options.value = keyOf(value_);
    options.items = {inherit, DropdownItem{kOn, texts.enabled(), std::nullopt, QString()},
                     DropdownItem{kOff, texts.disabled(), std::nullopt, QString()}};
    options.label = texts.surchargeOverrideLabel();
    options.helperText = texts.surchargeOverrideHelper();
    options.onChanged = [this](const QVariant& chosen) {
        const QString key = chosen.toString();
        value_ = key == kOn ? std::optional(true) : key == kOff ? std::optional(false) : std::nullopt;
        field_->setValue(key);
        if (onChanged_) onChanged_(value_);
    };
    field_ = new AppDropdownField(std::move(options), this);
    layout()->addWidget(field_);
}

}  // namespace hm
