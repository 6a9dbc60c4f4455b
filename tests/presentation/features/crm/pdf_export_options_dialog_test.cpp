#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/state/provider_container.h"
#include "core/utils/file_download_helper.h"
#include "data/models/quotes/document_template.h"
#include "l10n/app_localizations.h"
#include "presentation/features/crm/widgets/live_pdf_preview.h"
#include "presentation/features/crm/widgets/pdf_export_options_dialog.h"
#include "support/sample_pdf.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

DocumentTemplate exportTemplate(const QString& group, const QString& mode) {
    DocumentTemplate documentTemplate;
    documentTemplate.id = QStringLiteral("t1");
    documentTemplate.name = QStringLiteral("Signed agreement");
    documentTemplate.settings.presetGroup = group;
    documentTemplate.settings.defaultPricingMode = mode;
    documentTemplate.settings.defaultShowDrawing = true;
    documentTemplate.settings.showDimensions = false;
    documentTemplate.settings.showQuantities = false;
    documentTemplate.settings.showSignature = true;
    documentTemplate.settings.includeAttachments = true;
    documentTemplate.settings.documentTitle = QStringLiteral("AGREEMENT");
    return documentTemplate;
}

TEST(PdfExportChoicesTest, TemplatesGiveChoicesAndSummaries) {
    const AppLocalizations texts = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const DocumentTemplate agreement =
        exportTemplate(QStringLiteral("agreement"), QStringLiteral("per_area"));
    const PdfExportChoices withDrawing = PdfExportChoices::fromTemplate(agreement, true);
    EXPECT_TRUE(withDrawing.showDrawing);
    EXPECT_FALSE(PdfExportChoices::fromTemplate(agreement, false).showDrawing);
    EXPECT_EQ(withDrawing.pricingMode, QStringLiteral("per_area"));
    EXPECT_TRUE(withDrawing.includeAttachments);
    EXPECT_TRUE(withDrawing.showSignature);
    EXPECT_EQ(withDrawing.billToType, QStringLiteral("client"));
    EXPECT_EQ(withDrawing.documentTitle, QStringLiteral("AGREEMENT"));
    EXPECT_EQ(describeDocumentTemplate(texts, agreement),
              QStringLiteral("Total per Area \u00B7 Include Drawing \u00B7 Signature Line"));
    EXPECT_EQ(describeDocumentTemplate(texts, exportTemplate(QString(), QStringLiteral("detailed")))
                  .section(u' ', 0, 0),
              QStringLiteral("Detailed"));

    PdfExportChoices titled;
    titled.documentTitle = QStringLiteral("");
    EXPECT_NE(titled, PdfExportChoices{});
    EXPECT_NE(qHash(titled), qHash(PdfExportChoices{}));
}

struct PdfExportDialogTest : ::testing::Test {
    state::ProviderContainer container;
    int builds = 0;
    std::chrono::milliseconds buildDelay{0};
    QList<PdfExportChoices> built;
    std::unique_ptr<PdfExportOptionsDialog> dialog;

    void open(PdfExportDialogArgs args) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        args.exportFileName = QStringLiteral("quote_1042.pdf");
        args.buildPdf = [this](PdfExportChoices choices) -> QCoro::Task<std::optional<QByteArray>> {
            ++builds;
            built << choices;
            if (buildDelay.count() > 0) co_await QCoro::sleepFor(buildDelay);
            co_return test::samplePdf({choices.pricingMode});
        };
        dialog = std::make_unique<PdfExportOptionsDialog>(container, std::move(args));
        dialog->QDialog::show();
    }
    QPushButton* button(const char* name) {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QWidget* row(const char* name) { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); }
    bool rowShows(const char* name, const QString& text) {
        QWidget* found = row(name);
        if (!found) return false;
        for (QLabel* label : found->findChildren<QLabel*>())
            if (label->text() == text) return true;
        return false;
    }
};

TEST_F(PdfExportDialogTest, ActionsWaitForTheBuiltDocumentAndEveryRebuild) {
    buildDelay = std::chrono::milliseconds(150);
    open({});
    EXPECT_FALSE(button("pdfExportPrint")->isEnabled());
    EXPECT_FALSE(button("pdfExportShare")->isEnabled());
    ASSERT_TRUE(test::waitUntil([this] { return dialog->bytes().has_value(); }, 5000));
    EXPECT_TRUE(button("pdfExportPrint")->isEnabled());
    EXPECT_TRUE(button("pdfExportShare")->isEnabled());

    PdfExportChoices next = dialog->choices();
    next.pricingMode = QStringLiteral("total_only");
    dialog->update(next);
    ASSERT_TRUE(test::waitUntil([this] { return dialog->preview()->isBuilding(); }, 3000));
    EXPECT_FALSE(button("pdfExportShare")->isEnabled());
    ASSERT_TRUE(test::waitUntil([this] { return dialog->bytes().has_value(); }, 5000));
    EXPECT_EQ(built.last().pricingMode, QStringLiteral("total_only"));

    // Sharing twice writes the same file in the temporary folder.
    QStringList shared;
    FileDownloadHelper::setShareSheet(
        [&](const QString& path, const std::optional<QString>&) -> QCoro::Task<> {
            shared << path;
            co_return;
        });
    dialog->share();
    dialog->share();
    ASSERT_TRUE(test::waitUntil([&] { return shared.size() == 2; }, 3000));
    FileDownloadHelper::setShareSheet({});
    EXPECT_EQ(shared[0], shared[1]);
    EXPECT_TRUE(shared[0].endsWith(QStringLiteral("/quote_1042.pdf")));
    QFile written(shared[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), *dialog->bytes());
}

TEST_F(PdfExportDialogTest, OffersOnlyTheRowsThisDocumentCanUse) {
    PdfExportDialogArgs args;
    args.hasDrawing = false;
    args.attachmentsOption = true;
    args.hasAttachments = true;
    args.attachmentCount = 3;
    args.dimensionsOption = true;
    args.billToOption = true;
    args.clientLabel = QStringLiteral("Ana Souza");
    args.settingsPricingMode = QStringLiteral("per_area");
    open(args);
    ASSERT_TRUE(row("pdfOptionDrawing"));
    EXPECT_FALSE(row("pdfOptionDrawing")->findChild<QCheckBox*>()->isEnabled());
    EXPECT_TRUE(rowShows("pdfOptionDrawing", QStringLiteral("No drawing available for this job")));
    EXPECT_FALSE(row("pdfOptionDimensions"));
    EXPECT_FALSE(row("pdfOptionItemImage"));
    EXPECT_TRUE(
        rowShows("pdfOptionAttachments", QStringLiteral("3 add attached images as extra pages in the pdf")));
    EXPECT_TRUE(row("pdfPricing_per_area")->findChild<QLabel*>(QStringLiteral("pdfPricingDefault")));
    EXPECT_FALSE(row("pdfPricing_detailed")->findChild<QLabel*>(QStringLiteral("pdfPricingDefault")));
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("pdfBillTo_account")));
    // No saved templates: the presets offer only the starters.
    ASSERT_TRUE(test::waitUntil([this] { return button("pdfExportSelectTemplate") != nullptr; }, 3000));

    // A preset changes the document's options and keeps whom it is billed to, the attachments and item
    // images.
    PdfExportChoices start = dialog->choices();
    start.billToType = QStringLiteral("account");
    start.includeAttachments = true;
    start.showStoneTexture = false;
    dialog->update(start);
    dialog->applyTemplate(exportTemplate(QStringLiteral("agreement"), QStringLiteral("total_only")));
    const PdfExportChoices& applied = dialog->choices();
    EXPECT_FALSE(applied.showDrawing);  // no drawing to show
    EXPECT_EQ(applied.pricingMode, QStringLiteral("total_only"));
    EXPECT_FALSE(applied.showQuantities);
    EXPECT_TRUE(applied.showSignature);
    EXPECT_EQ(applied.documentTitle, QStringLiteral("AGREEMENT"));
    EXPECT_EQ(applied.billToType, QStringLiteral("account"));
    EXPECT_TRUE(applied.includeAttachments);
    EXPECT_FALSE(applied.showStoneTexture);
}

TEST_F(PdfExportDialogTest, DrawingRowsFollowTheDrawingChoice) {
    PdfExportDialogArgs args;
    args.hasDrawing = true;
    args.dimensionsOption = true;
    args.initialChoices.showDrawing = false;
    open(args);
    EXPECT_FALSE(row("pdfOptionDimensions"));
    row("pdfOptionDrawing")->findChild<QCheckBox*>()->click();
    ASSERT_TRUE(test::waitUntil([this] { return row("pdfOptionDimensions") != nullptr; }, 2000));
    EXPECT_TRUE(dialog->choices().showDrawing);
    EXPECT_TRUE(row("pdfOptionItemImage"));
}

}  // namespace
}  // namespace hm
