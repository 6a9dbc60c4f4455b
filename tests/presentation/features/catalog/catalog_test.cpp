#include "data/state/crm/crm_state_fixture.h"

#include "core/utils/currency_format_context.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/catalog/fee_line.h"
#include "presentation/features/catalog/price_book_l10n.h"
#include "presentation/features/catalog/proposal_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

using CatalogPieces = test::CrmStateTest;

TEST_F(CatalogPieces, TradesAndUnitsKeepKeysTheyDoNotKnow) {
    const CatalogL10n portuguese(AppLocalizations::forLanguageTag("pt-BR"));
    const CatalogL10n english(AppLocalizations::forLanguageTag("en"));
    EXPECT_EQ(english.catTrade("hvac"), "HVAC");
    EXPECT_EQ(english.catTrade("stonework"), "stonework");
    EXPECT_EQ(english.catUnit("item"), "each");
    EXPECT_EQ(portuguese.catUnit("cuft"), "cuft");
    EXPECT_EQ(PriceBookL10n(AppLocalizations::forLanguageTag("es")).prOptions(), "Bueno, mejor, óptimo");
    const CurrencyFormatContext reais(QStringLiteral("BRL"), LocaleId::fromTag("pt-BR"));
    EXPECT_EQ(catMoney(12.5, reais), reais.format(12.5));
    EXPECT_EQ(catMoney(std::nullopt, reais), "—");
}

TEST_F(CatalogPieces, FeeLinesStayEmptyUntilTheirAnswerAndAfterAFailure) {
    backend->on(
        "GET", "/api/v1/payments/:id/payout",
        Answer::json(
            QJsonObject{{"data", QJsonObject{{"fee", 3.2}, {"net", 96.8}, {"payout_date", "2026-03-05"}}}})
            .withDelay(100));
    backend->on("GET", "/api/v1/payments/fee-preview", Answer::error(500, "down"));
    std::unique_ptr<FeeLine> payout(FeeLine::forPayment(*container, "p1"));
    std::unique_ptr<FeeLine> preview(FeeLine::forAmount(*container, 250));
    EXPECT_TRUE(payout->text().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !payout->text().isEmpty(); }));
    EXPECT_TRUE(payout->text().startsWith("Card fee "));
    EXPECT_TRUE(payout->text().contains(" · Net "));
    EXPECT_TRUE(payout->text().contains("2026"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return !backend->requestsTo("GET", "/api/v1/payments/fee-preview").isEmpty(); }));
    const auto request = backend->requestsTo("GET", "/api/v1/payments/fee-preview").first();
    EXPECT_EQ(request.queryValue("amount").toDouble(), 250.0);
    EXPECT_EQ(request.queryValue("method"), "card");
    QTest::qWait(30);
    EXPECT_TRUE(preview->text().isEmpty());
    const CurrencyFormatContext dollars(QStringLiteral("USD"), LocaleId::fromTag("en"));
    EXPECT_TRUE(FeeLine::textFor(Json::parse(R"({"payout_date":"2026-03-05"})"), dollars).isEmpty());
}

TEST_F(CatalogPieces, APlaceholderKeepsItsRouteArguments) {
    ProposalScreen screen(QVariantMap{{"call", "c7"}, {"phone", "+1 555"}});
    EXPECT_EQ(screen.argument("call"), "c7");
    EXPECT_EQ(screen.argument("phone"), "+1 555");
}

}  // namespace
}  // namespace hm
