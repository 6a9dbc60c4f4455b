#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/features/crm/utils/quote_pdf_generator.h"
#include "presentation/features/crm/utils/quote_pdf_holidays.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kPdfSettingsPath = QStringLiteral("/api/v1/companies/3/settings/quote-pdf");

// The text of every page of a built document.
QStringList generatedPageTexts(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QStringList pages;
    // Without white space: the viewer's text extraction may break words apart.
    for (int i = 0; i < document.pageCount(); ++i)
        pages << document.getAllText(i).text().remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

QByteArray pngBytes(QColor color) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QuoteLineItem generatorLine(const QString& name, double qty, double unitPrice,
                            std::optional<QString> area = {}, QString unit = QStringLiteral("each")) {
    QuoteLineItem line;
    line.type = QStringLiteral("item");
    line.name = name;
    line.qty = qty;
    line.unitPrice = unitPrice;
    line.total = qty * unitPrice;
    line.unit = unit;
    line.areaName = std::move(area);
    return line;
}

Quote generatorQuote() {
    Quote quote;
    quote.id = QStringLiteral("55");
    quote.number = QStringLiteral("1042");
    quote.projectId = QStringLiteral("9");
    quote.lineItems = {generatorLine(QStringLiteral("Waterline tile"), 2, 100, QStringLiteral("Pool")),
                       generatorLine(QStringLiteral("Deck pavers"), 3, 50, QStringLiteral("Deck")),
                       generatorLine(QStringLiteral("Polymeric sand"), 1, 25, QStringLiteral("Deck"))};
    quote.subtotal = 375;
    quote.total = 375;
    quote.validUntil = DateTime::utc(2026, 9, 17);
    return quote;
}

class QuotePdfGeneratorTest : public ::testing::Test {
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
        backend.on("GET", "/api/v1/auth/settings",
                   Answer::rawJson(R"({"settings": {"measurement_unit": "imperial"}})"));
        backend.on("GET", "/api/v1/companies/3",
                   Answer::rawJson(R"({"data": {"id": 3, "name": "Acme Stoneworks LLC", "trade_name": "Acme",
                                    "phone": "5125550100", "logo": "/storage/logo.png", "made_with_badge": true}})"));
        backend.on("GET", "/api/v1/companies/3/settings/calendar", Answer::rawJson(R"({"data": {}})"));
        backend.on("GET", kPdfSettingsPath, Answer::rawJson(R"({"data": {}})"));
        backend.on("GET", "/storage/logo.png", Answer::text(pngBytes(Qt::darkBlue), "image/png"));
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

    // Builds bytes only; a failure inside the task is caught there (a throwing task never returns here).
    std::optional<QuotePdfBuildResult> build(const Quote& quote, QuotePdfOptions options,
                                             QString pricingMode = QStringLiteral("detailed")) {
        options.outputPdf = false;
        int callbacks = 0;
        auto task = [&]() -> QCoro::Task<std::optional<QuotePdfBuildResult>> {
            try {
                co_return co_await generateQuotePdf(
                    nullptr, texts, [&](const QuotePdfBuildResult&) { ++callbacks; }, pricingMode, quote,
                    *container, options);
            } catch (...) {
                co_return std::nullopt;
            }
        };
        std::optional<QuotePdfBuildResult> result = QCoro::waitFor(task());
        EXPECT_EQ(callbacks, result ? 1 : 0);
        return result;
    }

    test::FakeBackend backend;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    const AppLocalizations texts = AppLocalizations::forLanguageTag(QStringLiteral("en"));
};

TEST(QuotePdfFileName, FollowsKindNumberAndOverride) {
    Quote numbered;
    numbered.id = QStringLiteral("55");
    numbered.number = QStringLiteral("1042");
    Quote unnumbered;
    unnumbered.id = QStringLiteral("55");
    EXPECT_EQ(quotePdfFileName(numbered, PdfDocumentKind::quote, std::nullopt),
              QStringLiteral("quote_1042.pdf"));
    EXPECT_EQ(quotePdfFileName(numbered, PdfDocumentKind::invoice, std::nullopt),
              QStringLiteral("invoice_1042.pdf"));
    EXPECT_EQ(quotePdfFileName(unnumbered, PdfDocumentKind::quote, std::nullopt),
              QStringLiteral("quote_55.pdf"));
    EXPECT_EQ(quotePdfFileName(numbered, PdfDocumentKind::invoice, QStringLiteral("invoice_INV-7")),
              QStringLiteral("invoice_INV-7.pdf"));
}

TEST(QuotePdfHolidays, ShowsAMessageFromTwoWeeksBeforeUntilTheEndOfItsLastDay) {
    Holiday christmas;
    christmas.date = QStringLiteral("2026-12-25");
    christmas.customMessage = QStringLiteral("Closed for the holidays");
    Holiday newYear = christmas;
    newYear.date = QStringLiteral("2026-12-31");
    newYear.activeUntil = QStringLiteral("2027-01-02");
    Holiday silent = christmas;
    silent.customMessage.reset();
    Holiday unreadable = christmas;
    unreadable.date = QStringLiteral("soon");
    struct Case {
        QDateTime now;
        int kept;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 0},   {QDateTime(QDate(2026, 12, 11), QTime(0, 1)), 1},
        {QDateTime(QDate(2026, 12, 28), QTime(23, 59)), 2}, {QDateTime(QDate(2026, 12, 29), QTime(0, 0)), 1},
        {QDateTime(QDate(2027, 1, 2), QTime(23, 59)), 1},   {QDateTime(QDate(2027, 1, 3), QTime(0, 0)), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holidaysShowingAt({christmas, newYear, silent, unreadable}, c.now).size(), size_t(c.kept))
            << c.now.toString(Qt::ISODate).toStdString();
}

TEST_F(QuotePdfGeneratorTest, PricingModesDecideWhatEachLineShows) {
    struct Case {
        const char* mode;
        bool lineAmounts;
        int subtotals;
    };
    const Case cases[] = {{"detailed", true, 2}, {"per_area", false, 2}, {"total_only", false, 0}};
    for (const Case& c : cases) {
        const auto result = build(generatorQuote(), {}, QString::fromLatin1(c.mode));
        ASSERT_TRUE(result) << c.mode;
        const QString all = generatedPageTexts(result->bytes).join(QLatin1Char('\n'));
        EXPECT_EQ(all.contains(QStringLiteral("$150.00")), c.lineAmounts) << c.mode;
        // The totals box always carries one "Subtotal:" of its own.
        EXPECT_EQ(all.count(QStringLiteral("Subtotal:")), c.subtotals + 1) << c.mode;
        EXPECT_TRUE(all.contains(QStringLiteral("$375.00"))) << c.mode;
        EXPECT_TRUE(all.contains(QStringLiteral("ESTIMATE"))) << c.mode;
        EXPECT_TRUE(all.contains(QStringLiteral("Validuntil"))) << c.mode;
    }
}

TEST_F(QuotePdfGeneratorTest, TotalsCountPaymentsNetOfRefundsAndNeverOweLessThanNothing) {
    struct Case {
        std::vector<std::pair<double, double>> payments;  // amount, refunded
        const char* paid;
        const char* ending;
    };
    const Case cases[] = {
        {{{250, 60}}, "$190.00", "BalanceDue:$185.00"},
        {{{374.996, 0}}, "$375.00", "PAIDINFULL"},
        {{{900, 0}}, "$900.00", "PAIDINFULL"},
    };
    for (const Case& c : cases) {
        Quote quote = generatorQuote();
        for (const auto& [amount, refunded] : c.payments) {
            PaymentSummary payment;
            payment.amount = amount;
            payment.refundedAmount = refunded;
            payment.method = QStringLiteral("check");
            quote.payments.push_back(payment);
        }
        const auto result = build(quote, {});
        ASSERT_TRUE(result);
        const QString all = generatedPageTexts(result->bytes).join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("Paid:"))) << c.paid;
        EXPECT_TRUE(all.contains(QString::fromLatin1(c.paid))) << c.paid;
        EXPECT_TRUE(all.contains(QString::fromLatin1(c.ending))) << c.paid;
        EXPECT_TRUE(all.contains(QStringLiteral("PaymentHistory")));
    }
}

TEST_F(QuotePdfGeneratorTest, InvoiceKindUsesItsOwnTitleTermsAndName) {
    backend.on("GET", kPdfSettingsPath, Answer::rawJson(R"({"data": {"terms_text": "Quote terms apply"}})"));
    QuotePdfOptions options;
    options.documentKind = PdfDocumentKind::invoice;
    options.termsTextOverride = QStringLiteral("Net 30 days");
    options.fileNameOverride = QStringLiteral("invoice_INV-7");
    const auto result = build(generatorQuote(), options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fileName, QStringLiteral("invoice_INV-7.pdf"));
    const QString all = generatedPageTexts(result->bytes).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("INVOICE")));
    EXPECT_FALSE(all.contains(QStringLiteral("ESTIMATE")));
    EXPECT_FALSE(all.contains(QStringLiteral("Validuntil")));
    EXPECT_TRUE(all.contains(QStringLiteral("Net30days")));
    EXPECT_FALSE(all.contains(QStringLiteral("Quotetermsapply")));
}

TEST_F(QuotePdfGeneratorTest, ALongQuoteBreaksBetweenRowsAndNumbersAttachmentPages) {
    Quote quote = generatorQuote();
    quote.lineItems.clear();
    for (int i = 1; i <= 200; ++i)
        quote.lineItems.push_back(generatorLine(QStringLiteral("Paver row %1").arg(i), 1, 10));
    backend.on("GET", "/photos/ok.png", Answer::text(pngBytes(Qt::darkGreen), "image/png"));
    backend.on("GET", "/photos/secret.png", Answer::rawJson(R"({"message": "Forbidden"})", 403));
    backend.on("GET", "/photos/broken.png", Answer::text("not an image", "image/png"));
    QuotePdfOptions options;
    options.attachmentUrls = {
        {QStringLiteral("Site photo"), backend.baseUrl() + QStringLiteral("/photos/ok.png")},
        {QStringLiteral("Private"), QStringLiteral("/photos/secret.png")},
        {QStringLiteral("Broken"), backend.baseUrl() + QStringLiteral("/photos/broken.png")},
        {QStringLiteral("Script"), QStringLiteral("httpx://example.test/a.png")}};
    const auto result = build(quote, options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->failedAttachments,
              (QStringList{QStringLiteral("Private"), QStringLiteral("Broken"), QStringLiteral("Script")}));
    const QStringList pages = generatedPageTexts(result->bytes);
    ASSERT_GE(pages.size(), 4);
    const QString all = pages.join(QLatin1Char('\n'));
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Paverrow%1(?!\\d)").arg(i))), 1) << i;
    // Quote pages count the attachment page too; the attachment page has no footer.
    const int total = static_cast<int>(pages.size());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1/%1").arg(total)));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Sitephoto")));
    EXPECT_FALSE(pages.last().contains(QStringLiteral("/%1").arg(total)));

    // The backend's own files go with the session; another host's address gets no token.
    const auto logo = backend.requestsTo("GET", QStringLiteral("/storage/logo.png"));
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_TRUE(logo.first().hasHeader("Authorization"));
    const auto photo = backend.requestsTo("GET", QStringLiteral("/photos/ok.png"));
    ASSERT_FALSE(photo.isEmpty());
    EXPECT_FALSE(photo.first().hasHeader("Authorization"));
}

TEST_F(QuotePdfGeneratorTest, VersionRunsRestartTheirPageNumbers) {
    backend.on("GET", kPdfSettingsPath,
               Answer::rawJson(R"({"data": {"material_options_as_versions": true}})"));
    Quote quote = generatorQuote();
    QuoteLineItem granite =
        generatorLine(QStringLiteral("Granite"), 40, 25, QStringLiteral("Kitchen"), QStringLiteral("sqft"));
    granite.type = QStringLiteral("material");
    quote.lineItems = {granite};
    quote.subtotal = 1000;
    quote.total = 1000;
    QuoteMaterialOption option;
    option.name = QStringLiteral("2nd Option (Calacatta)");
    option.areaNames = {QStringLiteral("Kitchen")};
    option.subtotal = 1400;
    option.total = 1400;
    option.lines = {
        QuoteMaterialOptionLine{QStringLiteral("Material"), 40, QStringLiteral("sqft"), 35, 1400, {}}};
    quote.materialOptions = {option};
    const auto result = build(quote, {});
    ASSERT_TRUE(result);
    const QStringList pages = generatedPageTexts(result->bytes);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("#1042-V1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1/1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("#1042-V2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Version2\u00B7Calacatta")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("40sqftCalacatta@$35.00/sqft")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("1/1")));

    // Asking only for versions that do not exist prints them all.
    QuotePdfOptions unknown;
    unknown.materialVersions = std::vector<int>{7};
    const auto all = build(quote, unknown);
    ASSERT_TRUE(all);
    EXPECT_EQ(generatedPageTexts(all->bytes).size(), 2);
}

TEST_F(QuotePdfGeneratorTest, UnreadableColoursAndOverridesStillMakeTheDocument) {
    QuotePdfSettings settings;
    settings.primaryColor = QStringLiteral("#12G45");
    settings.headerCustomText = QStringLiteral("<b>Licensed & insured</b>");
    settings.thankYouMessage = QStringLiteral("Thank you!");
    QuotePdfOptions options;
    options.settingsOverride = settings;
    backend.clearRequests();
    const auto result = build(generatorQuote(), options);
    ASSERT_TRUE(result);
    EXPECT_TRUE(backend.requestsTo("GET", kPdfSettingsPath).isEmpty());
    const QString all = generatedPageTexts(result->bytes).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("<b>Licensed&insured</b>")));
    EXPECT_TRUE(all.contains(QStringLiteral("Thankyou!")));
    EXPECT_TRUE(all.contains(QStringLiteral("MadewithHollowmere")));
    EXPECT_TRUE(result->bytes.contains("utm_medium=proposal_pdf"));
}

}  // namespace
}  // namespace hm
