#include "presentation/shared/state/document_settings_state.h"

#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kPdf = QStringLiteral("/api/v1/companies/c1/settings/quote-pdf");
const QString kInvoice = QStringLiteral("/api/v1/companies/c1/settings/invoice");
const QString kShop = QStringLiteral("/api/v1/companies/c1/settings/shop");
const QString kNotifications = QStringLiteral("/api/v1/companies/c1/settings/notifications");

struct DocumentSettingsFixture : ::testing::Test {
    test::ClientFixture f;
    state::ProviderContainer container;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches;

    void SetUp() override {
        setCompanySettingsRepository(std::make_shared<SettingsRepository>(f.http));
        container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
    }
    void TearDown() override {
        for (auto& watch : watches) watch->close();
        setCompanySettingsRepository(nullptr);
    }
    template <class P, class Seen>
    void watchSettled(const P& provider, Seen seen) {
        watches.push_back(std::make_unique<state::ProviderSubscription>(container.listen(provider, seen)));
        ASSERT_TRUE(test::waitUntil([&] { return !container.read(provider).isLoading(); }));
    }
    template <class P>
    void watchSettled(const P& provider) {
        watchSettled(provider, [](const auto&) {});
    }
};

TEST(PaymentReceivedNotificationConfigTest, ReadsTheEntryOfTheNotificationRules) {
    struct Case {
        const char* document;
        bool enabled;
        QStringList recipients;
    };
    const Case cases[] = {
        {R"({})", false, {}},
        {R"({"payment_received": {"enabled": "yes", "recipients": ["a@x.com"]}})", false, {"a@x.com"}},
        {R"({"payment_received": {"enabled": true, "recipients": ["b@x.com", "a@x.com"]}})",
         true,
         {"b@x.com", "a@x.com"}},
        {R"({"payment_received": {"enabled": 1}})", false, {}},
    };
    for (const Case& c : cases) {
        const auto config =
            PaymentReceivedNotificationConfig::fromNotificationSettings(Json::parse(c.document));
        EXPECT_EQ(config.enabled, c.enabled) << c.document;
        EXPECT_EQ(config.recipients, c.recipients) << c.document;
    }
    for (const char* malformed :
         {R"({"payment_received": "on"})", R"({"payment_received": {"recipients": "a@x.com"}})",
          R"({"payment_received": {"recipients": ["a@x.com", 3]}})"}) {
        EXPECT_THROW(PaymentReceivedNotificationConfig::fromNotificationSettings(Json::parse(malformed)),
                     AppException)
            << malformed;
    }
}

TEST_F(DocumentSettingsFixture, PaymentNoticeSavesTheSentPairAndARefusalRestoresTheHeldOne) {
    f.backend.on(
        "GET", kNotifications,
        Answer::rawJson(R"({"data": {"payment_received": {"enabled": false, "recipients": ["a@x.com"]}}})"));
    watchSettled(paymentReceivedNotificationProvider);
    const PaymentReceivedNotificationConfig before =
        *container.read(paymentReceivedNotificationProvider).valueOrNull();
    EXPECT_EQ(before.recipients, QStringList{QStringLiteral("a@x.com")});
    auto notifier = container.notifier(paymentReceivedNotificationProvider);
    const QStringList none;

    f.backend.on("PUT", kNotifications, Answer::rawJson(R"({"message": "Forbidden"})", 403));
    EXPECT_TRUE(test::isFailureOf<AppException>(test::taskFailure(notifier->save(true, none))));
    EXPECT_EQ(*container.read(paymentReceivedNotificationProvider).valueOrNull(), before);
    EXPECT_FALSE(container.read(paymentReceivedNotificationProvider).isLoading());

    f.backend.on("PUT", kNotifications, Answer::rawJson(R"({"success": true})"));
    EXPECT_FALSE(test::taskFailure(notifier->save(true, none)));
    const QJsonObject sent =
        f.backend.lastRequest().jsonObject()[QStringLiteral("payment_received")].toObject();
    EXPECT_TRUE(sent[QStringLiteral("enabled")].toBool());
    ASSERT_TRUE(sent[QStringLiteral("recipients")].isArray());
    EXPECT_TRUE(sent[QStringLiteral("recipients")].toArray().isEmpty());
    EXPECT_EQ(*container.read(paymentReceivedNotificationProvider).valueOrNull(),
              (PaymentReceivedNotificationConfig{true, {}}));
}

TEST_F(DocumentSettingsFixture, PdfResetShowsTheDefaultsAtOnceThenTheBackendsAnswer) {
    Json stored = QuotePdfSettings().toJson();
    stored["primary_color"] = "#112233";
    f.backend.on("GET", kPdf, Answer::rawJson(QByteArray::fromStdString(Json{{"data", stored}}.dump())));
    QList<state::AsyncValue<QuotePdfSettings>> seen;
    watchSettled(quotePdfSettingsProvider,
                 [&seen](const state::AsyncValue<QuotePdfSettings>& value) { seen.append(value); });
    EXPECT_EQ(container.read(quotePdfSettingsProvider).valueOrNull()->primaryColor,
              QStringLiteral("#112233"));

    Json answered = QuotePdfSettings().toJson();
    answered["font_family"] = "roboto";
    f.backend.on("PUT", kPdf, Answer::rawJson(QByteArray::fromStdString(Json{{"data", answered}}.dump())));
    seen.clear();
    EXPECT_FALSE(test::taskFailure(container.notifier(quotePdfSettingsProvider)->resetToDefaults()));
    ASSERT_GE(seen.size(), 3);
    EXPECT_FALSE(seen[0].isLoading());
    EXPECT_EQ(seen[0].valueOrNull()->primaryColor, QStringLiteral("#15181B"));
    EXPECT_TRUE(seen[1].isLoading());
    EXPECT_EQ(container.read(quotePdfSettingsProvider).valueOrNull()->fontFamily, QStringLiteral("roboto"));
    EXPECT_EQ(f.backend.lastRequest().jsonObject()[QStringLiteral("primary_color")].toString(),
              QStringLiteral("#15181B"));

    // Refused: the holder ends in its error state and the caller sees nothing thrown.
    f.backend.on("PUT", kPdf, Answer::rawJson(R"({"message": "Down"})", 500));
    EXPECT_FALSE(test::taskFailure(container.notifier(quotePdfSettingsProvider)->resetToDefaults()));
    EXPECT_TRUE(container.read(quotePdfSettingsProvider).hasError());
}

TEST_F(DocumentSettingsFixture, WithoutACompanyTheDefaultsHoldAndResetSendsNothing) {
    container.notifier(currentCompanyIdProvider)->setCompanyId(std::nullopt);
    watchSettled(quotePdfSettingsProvider);
    watchSettled(shopSettingsProvider);
    watchSettled(invoiceSettingsProvider);
    watchSettled(paymentReceivedNotificationProvider);
    EXPECT_FALSE(test::taskFailure(container.notifier(quotePdfSettingsProvider)->resetToDefaults()));
    EXPECT_EQ(*container.read(quotePdfSettingsProvider).valueOrNull(), QuotePdfSettings());
    const ShopSettings shop = *container.read(shopSettingsProvider).valueOrNull();
    EXPECT_EQ(shop.capacity.weeklyJobs, 25);
    ASSERT_EQ(shop.shifts.size(), 2u);
    EXPECT_EQ(shop.shifts[0].name, QStringLiteral("Manhã"));
    EXPECT_EQ(shop.shifts[1].end, QStringLiteral("22:00"));
    EXPECT_EQ(container.read(invoiceSettingsProvider).valueOrNull()->defaultDueDays, 30);
    EXPECT_FALSE(container.read(paymentReceivedNotificationProvider).valueOrNull()->enabled);
    EXPECT_TRUE(f.backend.requests().isEmpty());
}

TEST_F(DocumentSettingsFixture, ARefusedInvoiceSaveRestoresTheHeldValueAndReachesTheCaller) {
    f.backend.on("GET", kInvoice, Answer::rawJson(R"({"data": {"default_due_days": 15}})"));
    watchSettled(invoiceSettingsProvider);
    InvoiceSettings changed = *container.read(invoiceSettingsProvider).valueOrNull();
    EXPECT_EQ(changed.defaultDueDays, 15);
    changed.defaultDueDays = 60;
    f.backend.on("PUT", kInvoice, Answer::rawJson(R"({"message": "No"})", 422));
    EXPECT_TRUE(test::isFailureOf<AppException>(
        test::taskFailure(container.notifier(invoiceSettingsProvider)->save(changed))));
    EXPECT_EQ(container.read(invoiceSettingsProvider).valueOrNull()->defaultDueDays, 15);
    EXPECT_FALSE(container.read(invoiceSettingsProvider).isLoading());
}

}  // namespace
}  // namespace hm
