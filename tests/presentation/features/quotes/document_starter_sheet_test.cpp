#include "presentation/features/quotes/document_starter_sheet.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/features/quotes/document_starter_templates.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(DocumentStarterTemplates, QuoteAndInvoiceStartersDifferOnlyWhereTheirLayoutsDo) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const QList<DocumentTemplate> quotes = documentStarterTemplates(en);
    const QList<DocumentTemplate> invoices = documentStarterTemplates(en, DocumentTemplateType::invoice);
    ASSERT_EQ(quotes.size(), 5);
    ASSERT_EQ(invoices.size(), 3);

    const struct {
        const DocumentTemplate& starter;
        const char* name;
        const char* docType;
        const char* pricingMode;
        bool drawing, quantities, signature, dimensions;
        std::optional<QString> title;
        PdfPresetGroup group;
    } rows[] = {
        {quotes[0], "Standard Estimate", "quote", "per_area", true, true, true, false, std::nullopt,
         PdfPresetGroup::quote},
        {quotes[1], "Without Quantities", "quote", "per_area", true, false, true, false, std::nullopt,
         PdfPresetGroup::quote},
        {quotes[2], "Customer Agreement", "quote", "per_area", true, false, true, false,
         QStringLiteral("CUSTOMER AGREEMENT"), PdfPresetGroup::agreement},
        {quotes[3], "Payment Receipt", "quote", "total_only", false, false, false, false,
         QStringLiteral("PAYMENT RECEIPT"), PdfPresetGroup::agreement},
        {quotes[4], "Internal (Detailed)", "quote", "detailed", true, true, false, true, std::nullopt,
         PdfPresetGroup::internal},
        {invoices[0], "Standard", "invoice", "detailed", true, true, false, true, std::nullopt,
         PdfPresetGroup::quote},
        {invoices[1], "Payment Receipt", "invoice", "total_only", false, false, false, true,
         QStringLiteral("PAYMENT RECEIPT"), PdfPresetGroup::agreement},
        {invoices[2], "No Unit Prices", "invoice", "total_only", true, true, false, true, std::nullopt,
         PdfPresetGroup::quote},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.starter.name, QString::fromUtf8(row.name));
        EXPECT_EQ(row.starter.docType, QString::fromUtf8(row.docType));
        EXPECT_TRUE(row.starter.id.isEmpty());
        EXPECT_FALSE(row.starter.isDefault);
        EXPECT_EQ(row.starter.sortOrder, 0);
        EXPECT_EQ(row.starter.settings.defaultPricingMode, QString::fromUtf8(row.pricingMode));
        EXPECT_EQ(row.starter.settings.defaultShowDrawing, row.drawing);
        EXPECT_EQ(row.starter.settings.showQuantities, row.quantities);
        EXPECT_EQ(row.starter.settings.showSignature, row.signature);
        EXPECT_EQ(row.starter.settings.showDimensions, row.dimensions);
        EXPECT_FALSE(row.starter.settings.includeAttachments);
        EXPECT_EQ(row.starter.settings.documentTitle, row.title);
        EXPECT_EQ(pdfPresetGroupOf(row.starter.settings.presetGroup), row.group);
    }
    // "No Unit Prices" is the record's own default layout.
    EXPECT_EQ(invoices[2].settings, QuotePdfSettings{});
}

TEST(DocumentStarterTemplates, NamesAndTitlesAreTakenInTheUsersLanguage) {
    const AppLocalizations pt = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    const QList<DocumentTemplate> quotes = documentStarterTemplates(pt);
    EXPECT_EQ(quotes[2].settings.documentTitle, pt.pdfAgreementTitle());
    EXPECT_EQ(quotes[2].name, pt.pdfPresetAgreement());
    EXPECT_NE(quotes[2].name, QStringLiteral("Customer Agreement"));
    EXPECT_EQ(pdfPresetGroupOf(QStringLiteral("something else")), PdfPresetGroup::quote);
}

TEST(DocumentStarterSheet, ListsTheStartersWithTheirGroupAndReturnsThePickedOne) {
    QWidget window;
    window.resize(700, 800);
    window.show();
    auto task = showDocumentStarterSheet(&window, DocumentTemplateType::invoice);
    AppBottomSheet* sheet = nullptr;
    ASSERT_TRUE(
        test::waitUntil([&] { return (sheet = window.findChild<AppBottomSheet*>()) && sheet->isVisible(); }));
    EXPECT_TRUE(test::findByText(sheet, QStringLiteral("Presets")));
    // Both the receipt and the agreement family read "Agreement and receipt".
    EXPECT_EQ(test::findAllByText(sheet, QStringLiteral("Agreement and receipt")).size(), 1);
    EXPECT_EQ(test::findAllByText(sheet, QStringLiteral("Estimate documents")).size(), 2);
    ASSERT_TRUE(test::click(test::findByName(sheet, QStringLiteral("documentStarter1"))));
    const std::optional<DocumentTemplate> picked = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, QStringLiteral("Payment Receipt"));
    EXPECT_EQ(picked->docType, QStringLiteral("invoice"));
    EXPECT_TRUE(picked->id.isEmpty());
}

TEST(DocumentStarterSheet, DismissingGivesNothing) {
    QWidget window;
    window.resize(700, 800);
    window.show();
    auto task = showDocumentStarterSheet(&window);
    AppBottomSheet* sheet = nullptr;
    ASSERT_TRUE(
        test::waitUntil([&] { return (sheet = window.findChild<AppBottomSheet*>()) && sheet->isVisible(); }));
    EXPECT_TRUE(test::findByText(sheet, QStringLiteral("Internal use only")));
    test::pressKey(sheet, Qt::Key_Escape);
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
}

}  // namespace
}  // namespace hm
