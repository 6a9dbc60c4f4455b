#include "data/repositories/tax_rate_repository.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QUrl>

#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"

namespace hm::test {
namespace {

TEST(TaxRateRepositoryTest, Requests) {
    ClientFixture f;
    const auto r = std::make_shared<TaxRateRepository>(f.api);
    TaxRateUpdate onlyActive;
    onlyActive.isActive = false;
    TaxRateUpdate cleared;
    cleared.name = QStringLiteral("State");
    cleared.taxPercentage = 6.5;
    cleared.clearState = true;
    cleared.description = QStringLiteral("note");
    const TaxRateUpdate nothing;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getTaxRates", ignoring<QList<TaxRate>>([=] { return r->getTaxRates("c1"); }), "GET", "/api/v1/companies/c1/tax-rates", "", ""},
        {"createTaxRate minimal", ignoring<TaxRate>([=] { return r->createTaxRate("c1", "City", 8.25, std::nullopt, std::nullopt, true); }),
         "POST", "/api/v1/companies/c1/tax-rates", "", R"({"name": "City", "tax_percentage": 8.25, "state": null, "is_active": true})"},
        {"createTaxRate full", ignoring<TaxRate>([=] { return r->createTaxRate("c1", "City", 8.0, QStringLiteral("TX"), QStringLiteral("n"), false); }),
         "POST", "/api/v1/companies/c1/tax-rates", "", R"({"name": "City", "tax_percentage": 8.0, "state": "TX", "description": "n", "is_active": false})"},
        {"updateTaxRate active only", ignoring<TaxRate>([=] { return r->updateTaxRate("c1", "t1", onlyActive); }),
         "PUT", "/api/v1/companies/c1/tax-rates/t1", "", R"({"is_active": false})"},
        {"updateTaxRate clear state", ignoring<TaxRate>([=] { return r->updateTaxRate("c1", "t1", cleared); }),
         "PUT", "/api/v1/companies/c1/tax-rates/t1", "", R"({"name": "State", "tax_percentage": 6.5, "state": null, "description": "note"})"},
        {"updateTaxRate nothing", ignoring<TaxRate>([=] { return r->updateTaxRate("c1", "t1", nothing); }),
         "PUT", "/api/v1/companies/c1/tax-rates/t1", "", "{}"},
        {"deleteTaxRate", ignoring<void>([=] { return r->deleteTaxRate("c1", "t1"); }), "DELETE", "/api/v1/companies/c1/tax-rates/t1", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(TaxRateRepositoryTest, AnswersFailuresAndSharedLoads) {
    ClientFixture f;
    TaxRateRepository r(f.api);
    for (const QByteArray& answer : {QByteArray(R"({"data": null})"), QByteArray("{}")}) {
        f.backend.on("GET", "/api/v1/companies/c1/tax-rates", Answer::rawJson(answer));
        EXPECT_TRUE(runTask(r.getTaxRates("c1")).value->isEmpty());
    }
    f.backend.on("DELETE", "/api/v1/companies/c1/tax-rates/t1", Answer::rawJson("{}", 404));
    EXPECT_TRUE(isFailureOf<TransportError>(taskFailure(r.deleteTaxRate("c1", "t1"))));
}

// The shared holders use the application's client, which talks to the build's backend address.
TEST(TaxRateRepositoryTest, WatchersOfOneCompanyShareOneLoad) {
    resetNetworkState();
    const QUrl url(QStringLiteral(HM_BACKEND_URL));
    FakeBackend backend(QHostAddress::LocalHost, quint16(url.port()));
    if (!backend.isListening()) GTEST_SKIP() << "backend port busy: " << backend.errorString().toStdString();
    backend.on("GET", "/api/v1/companies/c1/tax-rates",
               Answer::rawJson(
                   R"({"data": [{"id": "1", "company_id": "1", "name": "City", "tax_percentage": 8.25}]})"));
    backend.on("GET", "/api/v1/companies/c2/tax-rates", Answer::rawJson(R"({"data": []})"));
    state::ProviderContainer container;
    const auto c1 = companyTaxRatesProvider()(QStringLiteral("c1"));
    const auto c2 = companyTaxRatesProvider()(QStringLiteral("c2"));
    EXPECT_EQ(c1.name(), QStringLiteral("companyTaxRatesProvider(c1)"));
    auto first = container.listen(c1, [](const auto&) {});
    auto second = container.listen(companyTaxRatesProvider()(QStringLiteral("c1")), [](const auto&) {});
    auto other = container.listen(c2, [](const auto&) {});
    ASSERT_TRUE(
        spinUntil([&] { return !container.read(c1).isLoading() && !container.read(c2).isLoading(); }, 5000));
    ASSERT_TRUE(container.read(c1).hasValue()) << (container.read(c1).hasError() ? "error" : "no value");
    EXPECT_EQ(container.read(c1).value().size(), 1);
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/companies/c1/tax-rates").size(), 1);
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/companies/c2/tax-rates").size(), 1);
    resetNetworkState();
}

}  // namespace
}  // namespace hm::test
