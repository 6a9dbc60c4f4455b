#include <gtest/gtest.h>

#include "support/sample_pdf.h"

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

#include "presentation/common/pdf/print_prebuilt_pdf.h"

namespace hm {
namespace {

QByteArray twoPagePdf() {
    return test::samplePdf({QStringLiteral("Invoice 1 of 2"), QStringLiteral("Invoice 2 of 2")});
}

class PrintPrebuiltPdfTest : public ::testing::Test {
protected:
    void TearDown() override { setPrintDialogRunner({}); }
    QTemporaryDir dir;
};

TEST_F(PrintPrebuiltPdfTest, DialogOpensOnA4WithTwoCentimetreMargins) {
    const QPageLayout layout = prebuiltPdfPageLayout();
    const QSizeF points = layout.pageSize().size(QPageSize::Point);
    EXPECT_NEAR(points.width(), 595.28, 0.5);
    EXPECT_NEAR(points.height(), 841.89, 0.5);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    for (double side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        EXPECT_NEAR(side, 56.69, 0.5);  // points are whole numbers in the layout
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
}

// The dialog's answer is the result; a confirmed job prints every page of the document, whatever paper
// the user picked in the dialog.
TEST_F(PrintPrebuiltPdfTest, PrintsThePagesUnchangedOnlyWhenConfirmed) {
    const struct {
        const char* what;
        bool confirm;
        QPageSize::PageSizeId paper;
        int printedPages;
    } cases[] = {
        {"confirmed on A4", true, QPageSize::A4, 2},
        {"confirmed on Letter", true, QPageSize::Letter, 2},
        {"cancelled", false, QPageSize::A4, 0},
    };
    const QByteArray pdf = twoPagePdf();
    for (const auto& c : cases) {
        const QString output = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".pdf"));
        QString jobName;
        QPageLayout offered;
        setPrintDialogRunner([&](QPrinter& printer) {
            jobName = printer.docName();
            offered = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            printer.setPageSize(QPageSize(c.paper));
            printer.setResolution(72);  // keeps the rendered pages small
            return c.confirm;
        });
        EXPECT_EQ(printPrebuiltPdf(pdf, QStringLiteral("Invoice INV-7")), c.confirm) << c.what;
        EXPECT_EQ(jobName, QStringLiteral("Invoice INV-7")) << c.what;
        EXPECT_TRUE(offered.pageSize().isEquivalentTo(QPageSize(QPageSize::A4))) << c.what;
        EXPECT_NEAR(offered.margins(QPageLayout::Millimeter).left(), 20.0, 0.01) << c.what;
        if (c.printedPages == 0) {
            EXPECT_FALSE(QFile::exists(output)) << c.what;
            continue;
        }
        QPdfDocument printed;
        printed.load(output);
        EXPECT_EQ(printed.pageCount(), c.printedPages) << c.what;
    }
}

TEST_F(PrintPrebuiltPdfTest, UnreadableBytesFailBeforeTheDialog) {
    bool asked = false;
    setPrintDialogRunner([&](QPrinter&) {
        asked = true;
        return true;
    });
    EXPECT_THROW(printPrebuiltPdf(QByteArray("<!DOCTYPE html><p>not a pdf"), QStringLiteral("x")),
                 std::runtime_error);
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace hm
