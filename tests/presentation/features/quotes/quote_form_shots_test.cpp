// Shows the quote editor against the demo backend: a demo quote opened by the imperial user in English and
// by the metric user in Portuguese, at a wide and two narrow widths, with a quantity typed into the first
// line; saved as pictures to HM_SCREENSHOT_DIR. Skipped unless that folder is named.
#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/quotes/quote_form_screen.h"
#include "presentation/features/quotes/quote_line_row.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "support/demo_backend_run.h"
#include "support/http_fetch.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

class QuoteFormShots : public ::testing::Test {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR is not set";
        if (!QFileInfo::exists(test::DemoBackendRun::programPath()))
            GTEST_SKIP() << "hm_demo_backend is not built";
        QDir().mkpath(folder);
        // The application's own look, as the app applies it at start.
        AppTheme::apply(AppTheme::lightTheme());
        ASSERT_TRUE(demo.start());
        setBackendBaseUrl(demo.apiUrl());
        SecureStorageService::instance().setBackend(store);
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
    }
    void TearDown() override {
        if (container) container->dispose();
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        setBackendBaseUrl(std::nullopt);
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    }

    // Signs in as `email` in a fresh container whose settings have loaded; the demo quote of job 1.
    Quote signIn(const QByteArray& email) {
        if (container) container->dispose();
        const QString token = demo.signIn(network, email);
        EXPECT_FALSE(token.isEmpty());
        store->values = {{QStringLiteral("auth_token"), token}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        EXPECT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        (void)container->read(userSettingsProvider);
        EXPECT_TRUE(test::waitUntil(
            [this] { return container->read(userSettingsProvider).valueOrNull() != nullptr; }, 5000));
        const test::HttpResult quote =
            test::httpFetch(network, {.url = demo.apiUrl() + QStringLiteral("/quotes/1"),
                                      .headers = {{"Authorization", "Bearer " + token.toUtf8()}}});
        EXPECT_EQ(quote.status, 200);
        return Quote::fromJson(Json::parse(quote.body.toStdString()).at("data"));
    }

    // The editor at each width, the page scrolled to its first line.
    void shoot(const Quote& quote, const QString& name) {
        QuoteFormServices services;
        services.close = [](const std::any&) {};
        QuoteFormScreen screen(*container, quote.projectId, quote, services);
        screen.resize(1200, 900);
        screen.show();
        QTest::qWait(600);
        QuoteLineRow* first = screen.lineRows().front();
        first->quantityField()->lineEdit()->selectAll();
        QTest::keyClicks(first->quantityField()->lineEdit(), QStringLiteral("12"));
        for (const int width : {1200, 440, 380}) {
            screen.resize(width, 900);
            QTest::qWait(300);
            auto* scroll = screen.findChild<QScrollArea*>();
            QuoteLineRow* row = screen.lineRows().front();
            scroll->verticalScrollBar()->setValue(row->mapTo(scroll->widget(), QPoint()).y() - 120);
            QTest::qWait(150);
            EXPECT_TRUE(
                screen.grab().save(QStringLiteral("%1/quote_form_%2_%3.png").arg(folder, name).arg(width)));
            scroll->verticalScrollBar()->setValue(0);
            QTest::qWait(150);
            EXPECT_TRUE(screen.grab().save(
                QStringLiteral("%1/quote_form_%2_%3_top.png").arg(folder, name).arg(width)));
        }
    }

    QString folder;
    test::DemoBackendRun demo;
    QNetworkAccessManager network;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
};

TEST_F(QuoteFormShots, ImperialInEnglishAndMetricInPortuguese) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    shoot(signIn("demo@hollowmere.test"), QStringLiteral("en_imperial"));
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt")));
    shoot(signIn("metric@hollowmere.test"), QStringLiteral("pt_metric"));
}

}  // namespace
}  // namespace hm
