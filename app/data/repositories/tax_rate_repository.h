#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/provider.h"
#include "data/models/billing/tax_rate.h"

namespace hm {

class ApiClient;

// What a rate edit changes; a value that is not given is not sent. `clearState` sends "state" as null.
struct TaxRateUpdate {
    std::optional<bool> isActive;
    std::optional<QString> name;
    std::optional<double> taxPercentage;
    std::optional<QString> state;
    bool clearState = false;
    std::optional<QString> description;
};

// The company's sales-tax rates under "/companies/{id}/tax-rates". Nothing is mapped on the way: a failed
// request reaches the caller as the client's own transport error.
class TaxRateRepository {
public:
    explicit TaxRateRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<QList<TaxRate>> getTaxRates(QString companyId) const;
    QCoro::Task<TaxRate> createTaxRate(QString companyId, QString name, double taxPercentage,
                                       std::optional<QString> state, std::optional<QString> description,
                                       bool isActive) const;
    QCoro::Task<TaxRate> updateTaxRate(QString companyId, QString taxRateId, TaxRateUpdate update) const;
    QCoro::Task<void> deleteTaxRate(QString companyId, QString taxRateId) const;

private:
    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<TaxRateRepository>>& taxRateRepositoryProvider();

// One company's rates, shared by every view that watches the same company id.
using CompanyTaxRatesFamily = state::FutureProviderFamily<QList<TaxRate>, QString>;
const CompanyTaxRatesFamily& companyTaxRatesProvider();

}  // namespace hm
