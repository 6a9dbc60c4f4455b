#include "presentation/features/sso_settings/sso_settings_screen.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "core/errors/app_exception.h"
#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

// A connection answer; `extra` replaces or adds keys of the data object.
QByteArray connection(const QByteArray& extra = {}) {
    Json data = Json::parse(R"({"enabled": false, "require_sso": false, "email_domain": "acme.com",
        "domain_verified": true, "dns_host": null, "dns_value": null, "cert_fingerprint": "AB:CD:EF:01",
        "default_role": "member", "roles": ["member", "manager", "admin"],
        "acs_url": "https://api.hollowmere.test/sso/acs/4", "metadata_url": "https://api.hollowmere.test/sso/metadata/4",
        "entity_id": "https://api.hollowmere.test/sso/4", "login_url": "https://api.hollowmere.test/sso/login/4",
        "company_name": "Acme Remodeling"})");
    if (!extra.isEmpty()) data.update(Json::parse(extra.toStdString()));
    Json body = Json::object();
    body["data"] = data;
    return QByteArray::fromStdString(body.dump());
}

struct SsoSettings : ::testing::Test {
    ClientFixture f;
    state::ProviderContainer container;
    QWidget window;
    SnackBarHost* host = nullptr;

    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
        QDir().mkpath(QDir::temp().filePath("wip-signup"));
        window.resize(900, 1400);
        host = SnackBarHost::install(&window);
        window.show();
        SnackBarHelper::Hooks hooks;
        hooks.apiErrorUserMessage = [](std::exception_ptr e) { return friendlyErrorMessage(e); };
        SnackBarHelper::setHooks(hooks);
    }
    void TearDown() override { SnackBarHelper::setHooks({}); }
    std::unique_ptr<SsoSettingsScreen> open() {
        auto screen = std::make_unique<SsoSettingsScreen>(
            container, [] {}, f.api, &window);
        screen->resize(window.size());
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
        return screen;
    }
    Json lastBody() { return Json::parse(f.backend.lastRequest().body.toStdString()); }
    QString message() const { return host->current() ? host->current()->text : QString(); }
    // Presses `key` and waits for the action's answer.
    void press(SsoSettingsScreen& screen, const QString& key) {
        const qsizetype before = f.backend.requests().size();
        screen.button(key)->click();
        ASSERT_TRUE(waitUntil([&] { return f.backend.requests().size() > before && !screen.isBusy(); }));
    }
};

TEST_F(SsoSettings, ShowsTheConnectionAndSendsEachActionsBody) {
    f.backend.on("*", "/api/v1/sso/:what", Answer::rawJson(connection(R"({"email_domain": "ACME.COM"})")));
    f.backend.on("GET", "/api/v1/sso/connection", Answer::rawJson(connection()));
    std::unique_ptr<SsoSettingsScreen> screen = open();
    EXPECT_EQ(screen->field("sso_domain")->text(), "acme.com");
    EXPECT_TRUE(findByText(screen.get(), "Acme Remodeling"));
    EXPECT_EQ(screen->statusLine()->text(), "Domain verified");
    EXPECT_FALSE(screen->dnsSection()->isVisibleTo(screen.get()));
    EXPECT_TRUE(findByText(screen.get(), "IdP certificate AB:CD:EF:01"));
    EXPECT_EQ(screen->roleField()->displayText(), "member");
    ASSERT_TRUE(grabToPng(screen.get(), QDir::temp().filePath("wip-signup/sso_settings.png")));

    screen->copyButtons().front()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://api.hollowmere.test/sso/acs/4");

    screen->field("sso_domain")->setText("  acme.com ");
    screen->field("sso_address")->setText(" it@acme.com ");
    screen->field("sso_code")->setText(" 123456 ");
    screen->field("sso_xml")->setText("  <EntityDescriptor/>\n");
    screen->field("sso_meta_url")->setText(" https://idp.test/meta ");
    struct Case {
        QString key;
        QString path;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"save-domain", "/api/v1/sso/connection", R"({"email_domain": "acme.com"})"},
        {"confirm", "/api/v1/sso/verify-domain", R"({"method": "confirm"})"},
        {"send-code", "/api/v1/sso/verify-domain", R"({"method": "email", "address": "it@acme.com"})"},
        {"check-code", "/api/v1/sso/verify-domain",
         R"({"method": "email", "address": "it@acme.com", "code": "123456"})"},
        {"save-xml", "/api/v1/sso/metadata", R"({"xml": "  <EntityDescriptor/>\n"})"},
        {"fetch-url", "/api/v1/sso/metadata", R"({"url": "https://idp.test/meta"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        press(*screen, c.key);
        EXPECT_EQ(f.backend.lastRequest().path, c.path);
        EXPECT_EQ(lastBody(), Json::parse(c.body));
        EXPECT_EQ(message(), "Saved");
    }
    // What the administrator typed stays, whatever spelling the answer carries.
    EXPECT_EQ(screen->field("sso_domain")->text(), "  acme.com ");
}

TEST_F(SsoSettings, TheSwitchesFollowTheSetUpOrder) {
    f.backend.on("GET", "/api/v1/sso/connection",
                 Answer::rawJson(connection(R"({"cert_fingerprint": null, "dns_host": "_hm.acme.com",
                                                "dns_value": "hm-verify=42"})")));
    f.backend.on("PUT", "/api/v1/sso/connection", Answer::rawJson(connection(R"({"enabled": true})")));
    std::unique_ptr<SsoSettingsScreen> screen = open();
    // Verified but no metadata yet: nothing can be switched on.
    EXPECT_FALSE(screen->enabledSwitch()->isEnabled());
    EXPECT_FALSE(screen->requireSwitch()->isEnabled());
    EXPECT_TRUE(screen->dnsSection()->isVisibleTo(screen.get()));
    EXPECT_TRUE(findByText(screen.get(), "_hm.acme.com"));
    EXPECT_TRUE(findByText(screen.get(), "hm-verify=42"));

    f.backend.on("POST", "/api/v1/sso/metadata", Answer::rawJson(connection()));
    press(*screen, "save-xml");
    EXPECT_FALSE(screen->dnsSection()->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->enabledSwitch()->isEnabled());
    EXPECT_FALSE(screen->requireSwitch()->isEnabled());  // off: cannot be required yet

    screen->enabledSwitch()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy() && screen->connection()->enabled; }));
    EXPECT_EQ(lastBody(), Json::parse(R"({"enabled": true, "require_sso": false})"));
    EXPECT_TRUE(screen->requireSwitch()->isEnabled());

    f.backend.on("PUT", "/api/v1/sso/connection",
                 Answer::rawJson(connection(R"({"enabled": true, "require_sso": true})")));
    screen->requireSwitch()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy() && screen->connection()->requireSso; }));
    EXPECT_EQ(lastBody(), Json::parse(R"({"enabled": true, "require_sso": true})"));

    // Switching off while required also drops the requirement.
    f.backend.on("PUT", "/api/v1/sso/connection", Answer::rawJson(connection()));
    screen->enabledSwitch()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy() && !screen->connection()->enabled; }));
    EXPECT_EQ(lastBody(), Json::parse(R"({"enabled": false, "require_sso": false})"));
}

TEST_F(SsoSettings, BusyDisablesTheControlsAndAFailureKeepsTheConnection) {
    f.backend.on("GET", "/api/v1/sso/connection", Answer::rawJson(connection()));
    std::unique_ptr<SsoSettingsScreen> screen = open();
    Answer slow = Answer::rawJson(R"({"message": "Role not allowed"})", 422);
    slow.delayMs = 200;
    f.backend.on("PUT", "/api/v1/sso/connection", slow);
    screen->chooseRole("admin");
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(screen->chosenRole(), "admin");
    EXPECT_FALSE(screen->button("save-domain")->isEnabled());
    EXPECT_FALSE(screen->enabledSwitch()->isEnabled());
    EXPECT_FALSE(screen->roleField()->isEnabled());
    EXPECT_TRUE(screen->copyButtons().front()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    EXPECT_EQ(lastBody(), Json::parse(R"({"default_role": "admin"})"));
    EXPECT_EQ(message(), "Role not allowed");
    EXPECT_EQ(screen->connection()->defaultRole, "member");
    EXPECT_TRUE(screen->button("save-domain")->isEnabled());
}

TEST_F(SsoSettings, AFailedLoadOffersARetry) {
    f.backend.on(
        "GET", "/api/v1/sso/connection",
        QList<Answer>{Answer::rawJson(R"({"message": "Forbidden"})", 403), Answer::rawJson(connection())});
    std::unique_ptr<SsoSettingsScreen> screen = open();
    EXPECT_TRUE(screen->hasLoadError());
    EXPECT_TRUE(findByText(screen.get(), "Could not load company sign-in."));
    ASSERT_TRUE(grabToPng(screen.get(), QDir::temp().filePath("wip-signup/sso_settings_error.png")));
    screen->button("retry")->click();
    ASSERT_TRUE(waitUntil([&] { return screen->connection().has_value() && !screen->isLoading(); }));
    EXPECT_FALSE(screen->hasLoadError());
    EXPECT_EQ(f.backend.requestsTo("GET", "/api/v1/sso/connection").size(), 2);
}

}  // namespace
}  // namespace hm::test
