#include "presentation/features/billing/editor/invoice_tax_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/state/watcher.h"
#include "data/repositories/tax_rate_repository.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

InvoiceTaxSection::InvoiceTaxSection(state::ProviderContainer& container, Setup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("invoiceTaxSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    hide();
    if (setup_.companyId.isEmpty()) return;
    auto* watcher = new state::Watcher(this);
    watcher->watch(container, companyTaxRatesProvider()(setup_.companyId),
                   [this](const state::AsyncValue<QList<TaxRate>>& value) {
                       const QList<TaxRate>* rates = value.valueOrNull();
                       if (!rates || value.isLoading()) return;
                       QList<TaxRate> active;
                       for (const TaxRate& rate : *rates) {
                           if (rate.isActive) active.append(rate);
                       }
                       show(active);
                   });
}

void InvoiceTaxSection::show(const QList<TaxRate>& active) {
    active_ = active;
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    switch_ = nullptr;
    rateField_ = nullptr;
    amount_ = nullptr;
    setVisible(!active.isEmpty());
    if (!active.isEmpty()) {
        const AppLocalizations& texts = uiTexts();
        auto* head = new QHBoxLayout;
        auto* title = new QLabel(texts.tax(), this);
        styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
        head->addWidget(title, 1);
        switch_ = new ToggleSwitch(this);
        switch_->setObjectName(QStringLiteral("invoiceTaxSwitch"));
        switch_->setChecked(setup_.taxOn);
        connect(switch_, &ToggleSwitch::toggled, this, [this](bool on) {
            if (setup_.onSwitch) setup_.onSwitch(on);
        });
        head->addWidget(switch_);
        column->addLayout(head);
        if (setup_.taxOn) {
            AppDropdownFieldOptions rate;
            rate.label = texts.taxRate();
            rate.items.append({QVariant(), QStringLiteral("—"), std::nullopt, QString(), true});
            for (const TaxRate& entry : active)
                rate.items.append(
                    {entry.id,
                     QStringLiteral("%1 (%2%)").arg(entry.name, formatTaxPercent(entry.taxPercentage)),
                     std::nullopt, QString()});
            rate.value = setup_.selectedRateId ? QVariant(*setup_.selectedRateId) : QVariant();
            rate.onChanged = [this](const QVariant& value) {
                std::optional<TaxRate> chosen;
                for (const TaxRate& entry : std::as_const(active_)) {
                    if (value.isValid() && entry.id == value.toString()) chosen = entry;
                }
                if (setup_.onRate) setup_.onRate(chosen);
            };
            rateField_ = new AppDropdownField(rate, this);
            rateField_->setObjectName(QStringLiteral("invoiceTaxRate"));
            column->addWidget(rateField_);
            auto* row = new QHBoxLayout;
            auto* caption = new QLabel(texts.taxAmount(), this);
            styleLabel(caption, TextRole::bodyMedium);
            amount_ = new QLabel(this);
            amount_->setObjectName(QStringLiteral("invoiceTaxAmount"));
            styleLabel(amount_, TextRole::bodyLarge, {}, QFont::DemiBold);
            row->addWidget(caption, 1);
            row->addWidget(amount_);
            column->addLayout(row);
            refreshAmount();
        }
    }
    if (setup_.onRatesListed) setup_.onRatesListed(active);
}

void InvoiceTaxSection::refreshAmount() {
    if (amount_ && setup_.taxAmountText) amount_->setText(setup_.taxAmountText());
}

}  // namespace hm
