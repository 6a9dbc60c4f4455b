// Shows the quote documents against the demo backend: the pages of a demo quote and the export dialog,
// in English and Portuguese, saved as pictures to HM_SCREENSHOT_DIR. Skipped unless that folder is named.
#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPdfDocument>
#include <QTest>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/features/crm/utils/quote_pdf_generator.h"
#include "presentation/features/crm/widgets/live_pdf_preview.h"
#include "presentation/features/crm/widgets/pdf_export_options_dialog.h"
#include "support/demo_backend_run.h"
#include "support/http_fetch.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

class QuotePdfDemoShots : public ::testing::Test {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR is not set";
        if (!QFileInfo::exists(test::DemoBackendRun::programPath()))
            GTEST_SKIP() << "hm_demo_backend is not built";
        QDir().mkpath(folder);
        ASSERT_TRUE(demo.start());
        api = demo.apiUrl();
        token = demo.signIn(network, "demo@hollowmere.test");
        ASSERT_FALSE(token.isEmpty());
        SecureStorageService::instance().setBackend(store);
        store->values = {{QStringLiteral("auth_token"), token}};
        setBackendBaseUrl(api);
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        const test::HttpResult quote =
            test::httpFetch(network, {.url = api + QStringLiteral("/quotes/4"),
                                      .headers = {{"Authorization", "Bearer " + token.toUtf8()}}});
        ASSERT_EQ(quote.status, 200);
        demoQuote = Quote::fromJson(Json::parse(quote.body.toStdString()).at("data"));
    }
    void TearDown() override {
        if (container) container->dispose();
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        setBackendBaseUrl(std::nullopt);
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    }

    std::optional<QuotePdfBuildResult> build(const AppLocalizations& texts, QuotePdfOptions options,
                                             QString mode) {
        options.outputPdf = false;
        options.refreshSettings = false;
        auto task = [&]() -> QCoro::Task<std::optional<QuotePdfBuildResult>> {
            try {
                co_return co_await generateQuotePdf(nullptr, texts, {}, mode, demoQuote, *container, options);
            } catch (...) {
                co_return std::nullopt;
            }
        };
        return QCoro::waitFor(task());
    }

    void savePages(const QByteArray& bytes, const QString& name) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        for (int page = 0; page < document.pageCount(); ++page) {
            const QSizeF points = document.pagePointSize(page);
            document.render(page, (points * 1.5).toSize())
                .save(QStringLiteral("%1/%2_page%3.png").arg(folder, name).arg(page + 1));
        }
    }

    QString folder;
    test::DemoBackendRun demo;
    QNetworkAccessManager network;
    QString api;
    QString token;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    Quote demoQuote;
};

TEST_F(QuotePdfDemoShots, PagesAndExportDialogInEnglishAndPortuguese) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("pt")}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        const AppLocalizations texts = AppLocalizations::forLanguageTag(language);
        QuotePdfOptions options;
        options.showSignature = true;
        options.attachmentUrls = {
            {QStringLiteral("Front bed before"), QStringLiteral("/api/v1/demo-files/front-bed-before.png")}};
        const auto detailed = build(texts, options, QStringLiteral("detailed"));
        ASSERT_TRUE(detailed);
        EXPECT_TRUE(detailed->failedAttachments.isEmpty());
        savePages(detailed->bytes, QStringLiteral("quote_pdf_%1_detailed").arg(language));

        QuotePdfOptions invoice;
        invoice.documentKind = PdfDocumentKind::invoice;
        invoice.termsTextOverride = QStringLiteral("Net 15");
        const auto asInvoice = build(texts, invoice, QStringLiteral("per_area"));
        ASSERT_TRUE(asInvoice);
        savePages(asInvoice->bytes, QStringLiteral("quote_pdf_%1_invoice").arg(language));

        QWidget window;
        window.resize(1400, 900);
        window.show();
        PdfExportDialogArgs args;
        args.exportFileName = quotePdfFileName(demoQuote, PdfDocumentKind::quote, std::nullopt);
        args.clientLabel = demoQuote.clientName().value_or(QString());
        args.billToOption = true;
        args.attachmentsOption = true;
        args.dimensionsOption = true;
        args.hasAttachments = true;
        args.attachmentCount = 1;
        args.settingsPricingMode = QStringLiteral("detailed");
        args.initialChoices.pricingMode = QStringLiteral("detailed");
        args.buildPdf = [this, texts](PdfExportChoices choices) -> QCoro::Task<std::optional<QByteArray>> {
            QuotePdfOptions chosen;
            chosen.outputPdf = false;
            chosen.refreshSettings = false;
            chosen.showQuantities = choices.showQuantities;
            chosen.showSignature = choices.showSignature;
            chosen.headerTitleOverride = choices.documentTitle;
            const auto result = co_await generateQuotePdf(nullptr, texts, {}, choices.pricingMode, demoQuote,
                                                          *container, chosen);
            co_return result ? std::optional<QByteArray>(result->bytes) : std::nullopt;
        };
        PdfExportOptionsDialog dialog(*container, args, &window);
        dialog.QDialog::show();
        ASSERT_TRUE(test::waitUntil([&] { return dialog.bytes().has_value(); }, 10000));
        QTest::qWait(400);
        dialog.grab().save(QStringLiteral("%1/pdf_export_dialog_%2.png").arg(folder, language));

        PdfExportChoices totalOnly = dialog.choices();
        totalOnly.pricingMode = QStringLiteral("total_only");
        totalOnly.showSignature = true;
        dialog.update(totalOnly);
        ASSERT_TRUE(
            test::waitUntil([&] { return dialog.preview()->generation() == 2 && dialog.bytes(); }, 10000));
        QTest::qWait(400);
        dialog.grab().save(QStringLiteral("%1/pdf_export_dialog_%2_total_only.png").arg(folder, language));

        bool printed = false;
        setPrintDialogRunner([&](QPrinter&) {
            printed = true;
            return false;
        });
        dialog.print();
        setPrintDialogRunner({});
        EXPECT_TRUE(printed);

        PdfPreviewDialog preview(detailed->bytes, detailed->fileName, {}, &window);
        preview.resize(1100, 850);
        preview.show();
        QTest::qWait(500);
        preview.grab().save(QStringLiteral("%1/pdf_preview_dialog_%2.png").arg(folder, language));
    }
}

}  // namespace
}  // namespace hm
