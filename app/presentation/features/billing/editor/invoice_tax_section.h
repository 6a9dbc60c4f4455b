#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/billing/tax_rate.h"

class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppDropdownField;
class ToggleSwitch;

// The tax block of the invoice editor: a switch and, while on, the company's active rates and the tax they
// give. Nothing shows while the company has no active rate (or while they load or fail).
class InvoiceTaxSection : public QWidget {
public:
    struct Setup {
        QString companyId;
        bool taxOn = false;
        std::optional<QString> selectedRateId;
        std::function<QString()> taxAmountText;  // the figure to show, "***" while money is hidden
        std::function<void(bool)> onSwitch;
        std::function<void(const std::optional<TaxRate>&)> onRate;
        // Called after every listing with the active rates.
        std::function<void(const QList<TaxRate>&)> onRatesListed;
    };
    InvoiceTaxSection(state::ProviderContainer& container, Setup setup, QWidget* parent = nullptr);

    void refreshAmount();
    ToggleSwitch* taxSwitch() const { return switch_; }
    AppDropdownField* rateField() const { return rateField_; }

private:
    void show(const QList<TaxRate>& active);

    Setup setup_;
    QList<TaxRate> active_;
    ToggleSwitch* switch_ = nullptr;
    AppDropdownField* rateField_ = nullptr;
    QLabel* amount_ = nullptr;
};

}  // namespace hm
