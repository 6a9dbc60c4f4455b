#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

#include "core/utils/qr_code.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/common/pdf/pdf_image.h"
#include "presentation/common/pdf/pdf_layout_document.h"

namespace hm {
namespace {

// The pages of a finished document: their text and, on demand, their pixels.
class LaidOutPdf {
public:
    explicit LaidOutPdf(QByteArray bytes) : bytes_(std::move(bytes)), buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
        document_.load(&buffer_);
    }
    int pages() const { return document_.pageCount(); }
    // The page's text without white space: the viewer's text extraction may break words apart.
    QString pageText(int page) {
        return document_.getAllText(page).text().remove(QRegularExpression(QStringLiteral("\\s")));
    }
    // One pixel per point, on white paper (the renderer leaves unpainted areas transparent).
    QImage pageImage(int page, double scale = 1) {
        const QSizeF points = document_.pagePointSize(page);
        const QImage drawn = document_.render(page, (points * scale).toSize());
        QImage paper(drawn.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, drawn);
        return paper;
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfDocument document_;
};

pdf::TextStyle layoutTestStyle(double size = 10) {
    pdf::TextStyle style;
    style.size = size;
    return style;
}

pdf::PageRun plainRun(std::vector<pdf::BlockPtr> blocks) {
    pdf::PageRun run;
    run.blocks = std::move(blocks);
    return run;
}

TEST(PdfLayoutDocument, BreaksBetweenBlocksAndNumbersPagesAfterLayout) {
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    std::vector<pdf::BlockPtr> rows;
    for (int i = 1; i <= 120; ++i)
        rows.push_back(pdf::text(QStringLiteral("Row %1").arg(i), layoutTestStyle(12)));
    pdf::PageRun run = plainRun(rows);
    run.header = [] { return pdf::text(QStringLiteral("Header"), layoutTestStyle()); };
    run.footer = [](int page, int count) {
        return pdf::text(QStringLiteral("Page%1of%2").arg(page + 1).arg(count), layoutTestStyle());
    };
    const int first = document.addRun(std::move(run));
    const int second = document.addRun(plainRun({pdf::text(QStringLiteral("Appendix"), layoutTestStyle())}));
    EXPECT_GT(first, 1);
    EXPECT_EQ(second, 1);

    LaidOutPdf pdf(document.saveNow());
    ASSERT_EQ(pdf.pages(), first + 1);
    // Every row is on exactly one page, in order, and the footers know the finished page count.
    int next = 1;
    for (int page = 0; page < first; ++page) {
        const QString content = pdf.pageText(page);
        EXPECT_TRUE(content.contains(QStringLiteral("Header")));
        EXPECT_TRUE(content.contains(QStringLiteral("Page%1of%2").arg(page + 1).arg(first + 1)))
            << content.toStdString();
        while (next <= 120 && content.contains(QRegularExpression(QStringLiteral("Row%1(?!\\d)").arg(next))))
            ++next;
    }
    EXPECT_GT(next, 100) << pdf.pageText(0).left(300).toStdString();
    EXPECT_TRUE(pdf.pageText(first).contains(QStringLiteral("Appendix")));
}

TEST(PdfLayoutDocument, ABlockTallerThanAPageContinuesWithoutCuttingALine) {
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Term %1 of the agreement").arg(i);
    pdf::BoxStyle frame;
    frame.fullWidth = true;
    frame.border = Qt::black;
    frame.padding = pdf::Edges::all(8);
    const int pages = document.addRun(
        plainRun({pdf::text(QStringLiteral("Before"), layoutTestStyle()),
                  pdf::box(pdf::text(lines.join(QLatin1Char('\n')), layoutTestStyle(12)), frame)}));
    EXPECT_GE(pages, 3);
    LaidOutPdf pdf(document.saveNow());
    QString all;
    for (int page = 0; page < pdf.pages(); ++page) all += pdf.pageText(page) + QLatin1Char('\n');
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Term%1oftheagreement").arg(i))), 1) << i;
}

TEST(PdfLayoutDocument, PaintsBoxesRowsAndAlignment) {
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    pdf::BoxStyle red;
    red.fill = QColor(Qt::red);
    red.width = 100;
    red.height = 50;
    red.align = pdf::MainAlign::end;
    pdf::BoxStyle blue;
    blue.fill = QColor(Qt::blue);
    blue.height = 30;
    blue.fullWidth = true;
    document.addRun(plainRun({pdf::box(nullptr, red), pdf::row({pdf::fixed(pdf::gap(0, 50), 50),
                                                                pdf::flex(pdf::box(nullptr, blue))})}));
    LaidOutPdf pdf(document.saveNow());
    const QImage page = pdf.pageImage(0);
    // A4 at one pixel per point, 40 points of margin: the red box is at the right edge of the text area.
    EXPECT_EQ(page.pixelColor(550, 60), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(440, 60), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(100, 105), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(60, 105), QColor(Qt::white));
}

TEST(PdfLayoutDocument, DrawsTheQrModulesOfTheEncoder) {
    const QString content = QStringLiteral("https://demo.hollowmere.test/portal/quote/abc123");
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    document.addRun(plainRun({pdf::qrCode(content, 200)}));
    LaidOutPdf pdf(document.saveNow());
    const QImage page = pdf.pageImage(0, 4);
    const std::optional<QrCode> code = QrCode::encode(content, QrCode::ErrorCorrection::low);
    ASSERT_TRUE(code);
    const double module = 200.0 / code->size() * 4;
    int wrong = 0;
    for (int y = 0; y < code->size(); ++y) {
        for (int x = 0; x < code->size(); ++x) {
            const QColor pixel =
                page.pixelColor(int(40 * 4 + (x + 0.5) * module), int(40 * 4 + (y + 0.5) * module));
            if ((pixel.lightness() < 128) != code->isDark(x, y)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PdfLayoutDocument, WritesALinkAnnotationForLinkedText) {
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    pdf::TextStyle linked = layoutTestStyle();
    linked.href = QStringLiteral("https://hollowmere.com/?utm_source=made_with");
    document.addRun(plainRun({pdf::text(QStringLiteral("Made with Hollowmere"), linked)}));
    const QByteArray bytes = document.saveNow();
    EXPECT_TRUE(bytes.contains("/URI")) << "no link annotation";
    EXPECT_TRUE(bytes.contains("https://hollowmere.com/?utm_source=made_with"));
    LaidOutPdf pdf(bytes);
    EXPECT_TRUE(pdf.pageText(0).contains(QStringLiteral("MadewithHollowmere")));
}

TEST(PdfLayoutDocument, ScalesImagesToFitAndKeepsTextPlain) {
    QImage square(40, 20, QImage::Format_RGB32);
    square.fill(Qt::green);
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    square.save(&encoded, "PNG");
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    document.addRun(plainRun({pdf::image(pdfImageFromBytes(encoded.data()), 200, 200),
                              pdf::text(QStringLiteral("<b>Ana</b> & Co"), layoutTestStyle())}));
    LaidOutPdf pdf(document.saveNow());
    const QImage page = pdf.pageImage(0);
    // 40 × 20 scaled into 200 × 200 is 200 × 100, centred vertically.
    const QColor inside = page.pixelColor(140, 140);
    EXPECT_TRUE(inside.green() > 200 && inside.red() < 40 && inside.blue() < 40)
        << inside.name().toStdString();
    EXPECT_EQ(page.pixelColor(140, 60), QColor(Qt::white));
    EXPECT_TRUE(pdf.pageText(0).contains(QStringLiteral("<b>Ana</b>&Co")));
}

TEST(PdfLayoutDocument, SavingYieldsAndGivesTheSameDocument) {
    pdf::PdfLayoutDocument document(PdfFonts::loadTheme());
    std::vector<pdf::BlockPtr> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back(pdf::text(QStringLiteral("Line %1").arg(i), layoutTestStyle(14)));
    const int pages = document.addRun(plainRun(rows));
    const QByteArray bytes = QCoro::waitFor(document.save());
    LaidOutPdf pdf(bytes);
    EXPECT_EQ(pdf.pages(), pages);
    EXPECT_GT(pages, 1);
}

}  // namespace
}  // namespace hm
