#include <QDir>

#include "client_detail_fixture.h"
#include "core/state/provider_container.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/add_card_dialog.h"
#include "presentation/features/client_detail/client_delete_dialog.h"
#include "presentation/features/client_detail/client_detail_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// Pictures of the client page for looking at by eye; run with --gtest_also_run_disabled_tests.
class ClientDetailScreenshots : public test::ClientDetailTest {
protected:
    void SetUp() override {
        ClientDetailTest::SetUp();
        answerClient(QJsonObject{
            {"name", "Marina Alves Interiores"},
            {"email", "marina@alves.example"},
            {"account_id", "acc1"},
            {"account_name", "Alves Group"},
            {"projects_count", 3},
            {"jobs_count", 5},
            {"quotes_count", 4},
            {"total_revenue", 48250.5},
            {"pending_amount", 7400},
            {"tags", QJsonArray{"VIP", "Designer"}},
            {"quickbooks_sync_status", "synced"},
            {"quickbooks_customer_id", "118"},
            {"quickbooks_last_synced_at", "2026-12-16T21:07:00Z"},
            {"address", "1200 Harbor Blvd"},
            {"city", "Oakland"},
            {"state", "CA"},
            {"zip_code", "94607"},
            {"country", "USA"},
            {"latitude", 37.8044},
            {"longitude", -122.2712},
            {"notes", "Prefers morning installs. Gate code 4412."},
            {"source", "google"},
            {"salesperson", "Rafael Costa"},
            {"created_at", "2025-03-04T10:00:00Z"},
            {"updated_at", "2026-12-01T10:00:00Z"},
            {"days_since_last_activity", 1},
            {"last_activity_at", "2026-12-16T14:07:00Z"},
            {"credit_limit", 20000},
            {"credit_limit_enabled", true},
            {"available_credit", 12600},
            {"credit_limit_notes", "Approved after two paid jobs"},
            {"credit_limit_approved_by_user", QJsonObject{{"name", "Paula Reis"}}},
            {"commission_enabled", true},
            {"commission_type", "inclusive"},
            {"commission_rate_type", "both"},
            {"commission_percentage", 7.5},
            {"commission_fixed_amount", 150},
            {"commission_visible_to_customer", true},
            {"commission_notes", "Paid on final invoice"},
            {"po_required", true},
            {"is_locked", true},
            {"locked_reason", "Overdue balance since October"},
            {"locked_by_user", QJsonObject{{"name", "Paula Reis"}}},
        });
        backend->on(
            "GET", QStringLiteral("/api/v1/quickbooks/status"),
            Answer::json(QJsonObject{{"data", QJsonObject{{"id", "qb1"},
                                                          {"companyId", "co1"},
                                                          {"realmId", "9130"},
                                                          {"isActive", true},
                                                          {"connected", true},
                                                          {"tokenExpiresAt", "2027-01-01T00:00:00Z"},
                                                          {"refreshTokenExpiresAt", "2027-06-01T00:00:00Z"},
                                                          {"createdAt", "2025-01-01T00:00:00Z"},
                                                          {"updatedAt", "2025-01-01T00:00:00Z"}}}}));
        backend->on("GET", QStringLiteral("/api/v1/quickbooks/payments/methods/c1"),
                    Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "m1"},
                                                                             {"token_type", "card"},
                                                                             {"last_four", "4242"},
                                                                             {"card_brand", "visa"},
                                                                             {"expiry_month", 8},
                                                                             {"expiry_year", 2028},
                                                                             {"gateway", "stripe"},
                                                                             {"is_default", true}},
                                                                 QJsonObject{{"id", "m2"},
                                                                             {"token_type", "card"},
                                                                             {"last_four", "0005"},
                                                                             {"card_brand", "amex"},
                                                                             {"expiry_month", 3},
                                                                             {"expiry_year", 2024},
                                                                             {"gateway", "quickbooks"}},
                                                                 QJsonObject{{"id", "m3"},
                                                                             {"token_type", "bank_account"},
                                                                             {"last_four", "6789"},
                                                                             {"bank_name", "Chase"},
                                                                             {"account_type", "CHECKING"},
                                                                             {"gateway", "helcim"}}}}}));
        backend->on(
            "GET", QStringLiteral("/api/v1/quickbooks/payments/gateways"),
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{QJsonObject{{"gateway", "quickbooks"}, {"display_name", "QuickBooks Payments"}},
                            QJsonObject{{"gateway", "stripe"}, {"display_name", "Stripe"}}}}}));
        QJsonArray projects;
        for (int i = 1; i <= 3; ++i)
            projects.append(test::record(QStringLiteral("p%1").arg(i),
                                         QJsonObject{{"code", QStringLiteral("J-10%1").arg(i)},
                                                     {"title", QStringLiteral("Kitchen remodel %1").arg(i)},
                                                     {"account_name", "Alves Group"}}));
        backend->on("GET", QStringLiteral("/api/v1/projects"), Answer::json(QJsonObject{{"data", projects}}));
        QDir().mkpath(dir);
    }

    void shoot(const QString& language) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        ClientDetailServices services;
        services.company = [] {
            return std::optional<AuthCompany>(companyWith(
                {QStringLiteral("crm.edit_clients"), QStringLiteral("crm.delete_clients"),
                 QStringLiteral("integrations.manage_quickbooks"), QStringLiteral("company.edit")}));
        };
        for (const auto& [width, name] :
             std::vector<std::pair<int, QString>>{{1400, "wide"}, {640, "narrow"}}) {
            container->invalidate(clientDetailProvider(QStringLiteral("c1")));
            ClientDetailScreen screen(*container, QStringLiteral("c1"), services);
            screen.resize(width, width > 1000 ? 1500 : 3200);
            screen.show();
            ASSERT_TRUE(test::waitUntil(
                [&] { return test::findByName(&screen, QStringLiteral("ClientHeaderCard")); }, 5000));
            test::waitUntil([] { return false; }, 800);
            test::grabToPng(&screen, QStringLiteral("%1/detail_%2_%3.png").arg(dir, name, language));
        }
        Client client;
        client.id = QStringLiteral("c1");
        client.name = QStringLiteral("Marina Alves Interiores");
        ClientDeleteDialog remove(*container, {QStringLiteral("c1")},
                                  uiTexts().deleteClientWithProjectsQuestion(3), std::nullopt, page.get());
        remove.setVisible(true);
        test::waitUntil([&] { return remove.projects().size() == 3; }, 3000);
        test::waitUntil([] { return false; }, 200);
        remove.adjustSize();
        test::grabToPng(&remove, QStringLiteral("%1/delete_%2.png").arg(dir, language));
        page->show();
        ClientDetailContext context = contextFor(client);
        AddCardDialog add(context, page.get());
        add.setVisible(true);
        test::waitUntil([] { return false; }, 600);
        add.adjustSize();
        test::grabToPng(&add, QStringLiteral("%1/add_card_%2.png").arg(dir, language));
        AppLocalizations::clearCurrent();
    }

    const QString dir = QStringLiteral("/tmp/wip/client_detail");
};

TEST_F(ClientDetailScreenshots, DISABLED_English) {
    shoot(QStringLiteral("en-US"));
}

TEST_F(ClientDetailScreenshots, DISABLED_Portuguese) {
    shoot(QStringLiteral("pt-BR"));
}

}  // namespace
}  // namespace hm
