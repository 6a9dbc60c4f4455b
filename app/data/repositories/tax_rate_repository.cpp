#include "data/repositories/tax_rate_repository.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

QString ratesPath(const QString& companyId) {
    return ApiConstants::companyById(companyId) + QStringLiteral("/tax-rates");
}

QString ratePath(const QString& companyId, const QString& taxRateId) {
    return ratesPath(companyId) + u'/' + ApiConstants::segment(taxRateId);
}

TaxRate rateOf(const HttpResponse& response) {
    return TaxRate::fromJson(Env::data(Env::body(response.data)));
}

}  // namespace

QCoro::Task<QList<TaxRate>> TaxRateRepository::getTaxRates(QString companyId) const {
    const HttpResponse response = co_await client_->get(ratesPath(companyId));
    co_return BaseDataSource::convertAll<TaxRate>(Env::list(Env::find(Env::body(response.data), "data")));
}

QCoro::Task<TaxRate> TaxRateRepository::createTaxRate(QString companyId, QString name, double taxPercentage,
                                                      std::optional<QString> state,
                                                      std::optional<QString> description,
                                                      bool isActive) const {
    const Json body = BodyBuilder()
                          .set("name", name)
                          .set("tax_percentage", taxPercentage)
                          .always("state", state)
                          .opt("description", description)
                          .set("is_active", isActive);
    const HttpResponse response = co_await client_->post(ratesPath(companyId), body);
    co_return rateOf(response);
}

QCoro::Task<TaxRate> TaxRateRepository::updateTaxRate(QString companyId, QString taxRateId,
                                                      TaxRateUpdate update) const {
    BodyBuilder body;
    body.opt("name", update.name).opt("tax_percentage", update.taxPercentage);
    if (update.state)
        body.set("state", *update.state);
    else if (update.clearState)
        body.setNull("state");
    body.opt("description", update.description).opt("is_active", update.isActive);
    const HttpResponse response = co_await client_->put(ratePath(companyId, taxRateId), body.build());
    co_return rateOf(response);
}

QCoro::Task<void> TaxRateRepository::deleteTaxRate(QString companyId, QString taxRateId) const {
    co_await client_->del(ratePath(companyId, taxRateId));
}

const state::Provider<std::shared_ptr<TaxRateRepository>>& taxRateRepositoryProvider() {
    static const state::Provider<std::shared_ptr<TaxRateRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<TaxRateRepository>(ref.watch(apiClientProvider())); },
        {QStringLiteral("taxRateRepositoryProvider"), true});
    return provider;
}

const CompanyTaxRatesFamily& companyTaxRatesProvider() {
    static const CompanyTaxRatesFamily family(
        [](state::Ref& ref, const QString& companyId) {
            return ref.watch(taxRateRepositoryProvider())->getTaxRates(companyId);
        },
        {QStringLiteral("companyTaxRatesProvider"), true});
    return family;
}

}  // namespace hm
