#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace hm {

namespace state {
class ProviderContainer;
}

// What the quote editor's tax defaults start from: the invoice settings' two flags and the company's
// default tax rate (percent).
struct QuoteTaxDefaults {
    bool taxAllLines = false;
    bool taxMaterialLines = true;
    std::optional<double> defaultRate;
};

// Reads the invoice settings, then the pricing settings' default rate among the company's tax rates. A
// failed read keeps the built-in flags or leaves no default rate (logged); it never throws.
QCoro::Task<QuoteTaxDefaults> loadQuoteTaxDefaults(state::ProviderContainer& container, QString companyId);

}  // namespace hm
