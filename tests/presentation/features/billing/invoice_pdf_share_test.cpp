#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/features/billing/utils/invoice_pdf.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kSharePath = QStringLiteral("/api/v1/invoices/9/share-pdf");

// Renders and uploads the PDFs of one send for invoice 9 of company 3, against a scripted backend.
class InvoicePdfShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
        backend.on("GET", "/api/v1/auth/user",
                   Answer::rawJson(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test",
                                    "company": {"id": 3, "name": "Acme Stoneworks"}}, "settings": {}})"));
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend.on("GET", "/api/v1/companies/3",
                   Answer::rawJson(R"({"data": {"id": 3, "name": "Acme Stoneworks"}})"));
        backend.on("GET", "/api/v1/companies/3/settings/calendar", Answer::rawJson(R"({"data": {}})"));
        backend.on("GET", "/api/v1/companies/3/settings/quote-pdf",
                   Answer::rawJson(R"({"data": {"default_pricing_mode": "per_area"}})"));
        backend.on("GET", "/api/v1/invoices/9",
                   Answer::rawJson(R"({"data": {"id": "9", "company_id": "3", "client_id": "7",
                       "client_name": "Ana", "invoice_number": "INV-77", "currency": "EUR", "status": "sent",
                       "issue_date": "2026-02-01T12:00:00Z", "due_date": "2026-03-03T12:00:00Z",
                       "subtotal": 100, "tax": 0, "discount_amount": 0, "total": 100,
                       "line_items": [{"description": "Tile", "quantity": 2, "unit_price": 50, "total": 100}],
                       "created_at": "2026-02-01T12:00:00Z", "updated_at": "2026-02-01T12:00:00Z"}})"));
        backend.on("GET", "/api/v1/clients/7",
                   Answer::rawJson(R"({"data": {"id": "7", "company_id": "3", "name": "Ana"}})"));
        backend.on("GET", "/api/v1/invoices/9/payments", Answer::rawJson(R"({"data": []})"));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }
    void TearDown() override {
        if (container) container->dispose();
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        setBackendBaseUrl(std::nullopt);
    }

    Json share(const Json& body) {
        auto task = [&]() -> QCoro::Task<Json> {
            try {
                co_return co_await shareInvoicePdfsForSend(nullptr, *container, texts, QStringLiteral("9"),
                                                           body);
            } catch (...) {
                co_return Json("threw");
            }
        };
        return QCoro::waitFor(task());
    }

    test::FakeBackend backend;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    const AppLocalizations texts = AppLocalizations::forLanguageTag(QStringLiteral("en"));
};

TEST_F(InvoicePdfShareTest, OneUploadPerLayoutInOrderThenTheBodyIsMarked) {
    backend.on("POST", kSharePath, Answer::rawJson(R"({"data": {}})"));
    const Json body = Json::parse(R"({"pdf_layouts": [{"label": "Full", "pricing_mode": "detailed"},
        {"label": "Summary"}, "not a layout", {"label": "Signed", "show_signature": true}]})");
    const Json shared = share(body);
    ASSERT_TRUE(shared.is_object());
    EXPECT_EQ(shared.value("use_shared_pdfs", false), true);
    EXPECT_EQ(shared["pdf_layouts"], body["pdf_layouts"]) << "the layouts travel unchanged";
    const QList<test::RecordedRequest> uploads = backend.requestsTo("POST", kSharePath);
    ASSERT_EQ(uploads.size(), 3);
    const char* labels[] = {"Full", "Summary", "Signed"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray part = uploads[i].body;
        EXPECT_TRUE(part.contains("filename=\"invoice_INV-77.pdf\"")) << i;
        EXPECT_TRUE(part.contains(QByteArray("name=\"label\"\r\n\r\n") + labels[i])) << i;
        EXPECT_TRUE(part.contains(QByteArray("name=\"replace\"\r\n\r\n") + (i == 0 ? "1" : "0"))) << i;
        EXPECT_TRUE(part.contains("%PDF")) << i;
    }
}

TEST_F(InvoicePdfShareTest, NoLayoutStillSendsOneDefaultPdf) {
    backend.on("POST", kSharePath, Answer::rawJson(R"({"data": {}})"));
    const Json shared = share(Json::object());
    EXPECT_EQ(shared.dump(), R"({"use_shared_pdfs":true})");
    EXPECT_EQ(backend.requestsTo("POST", kSharePath).size(), 1);
}

TEST_F(InvoicePdfShareTest, AFailedUploadLeavesTheRenderingToTheBackend) {
    backend.on("POST", kSharePath, Answer::rawJson(R"({"message": "storage down"})", 500));
    const Json body = Json::parse(R"({"pdf_layouts": [{"label": "A"}, {"label": "B"}]})");
    const Json shared = share(body);
    EXPECT_EQ(shared, body) << "unchanged and without the mark";
    EXPECT_EQ(backend.requestsTo("POST", kSharePath).size(), 1) << "the second PDF is not tried";
}

}  // namespace
}  // namespace hm
