#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>

#include "core/utils/qr_code.h"
#include "presentation/common/qr/qr_code_painter.h"
#include "presentation/common/qr/qr_code_view.h"

namespace hm {
namespace {

// Reads the symbol back from a picture of it: the colour at each module's centre, where the symbol
// (with its quiet zone) fills `square` of the image.
std::vector<bool> modulesReadFrom(const QImage& image, const QRectF& square, int size, int quietZone) {
    const double module = square.width() / (size + 2 * quietZone);
    std::vector<bool> read;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPointF centre(square.left() + (quietZone + x + 0.5) * module,
                                 square.top() + (quietZone + y + 0.5) * module);
            read.push_back(qGray(image.pixel(centre.toPoint())) < 128);
        }
    }
    return read;
}

std::vector<bool> modulesOf(const QrCode& code) {
    std::vector<bool> modules;
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x) modules.push_back(code.isDark(x, y));
    return modules;
}

// The quiet zone must stay light all round, or readers cannot find the symbol.
bool quietZoneIsLight(const QImage& image, const QRectF& square, int size, int quietZone) {
    const double module = square.width() / (size + 2 * quietZone);
    for (int i = 0; i < size + 2 * quietZone; ++i) {
        for (const QPointF& p : {QPointF(i, 0), QPointF(i, size + 2 * quietZone - 1), QPointF(0, i),
                                 QPointF(size + 2 * quietZone - 1, i)}) {
            const QPointF centre(square.left() + (p.x() + 0.5) * module,
                                 square.top() + (p.y() + 0.5) * module);
            if (qGray(image.pixel(centre.toPoint())) < 128) return false;
        }
    }
    return true;
}

TEST(QrCodePainter, ImageReadsBackAsTheEncodersMatrix) {
    for (const QString& text :
         {QStringLiteral("hello"), QStringLiteral("https://example.test/pay?invoice=12345"),
          QStringLiteral("Orçamento nº 7 — São Paulo")}) {
        const std::optional<QrCode> code = QrCode::encode(text);
        ASSERT_TRUE(code);
        // An odd size and an off-centre rectangle: modules fall on fractional pixels.
        QImage image(411, 300, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QPainter painter(&image);
        const QRectF target(7, 3, 397, 290);
        QrCodePainter::paint(painter, *code, target);
        painter.end();
        const QRectF square = QrCodePainter::symbolRect(target);
        EXPECT_EQ(modulesReadFrom(image, square, code->size(), 4), modulesOf(*code)) << text.toStdString();
        EXPECT_TRUE(quietZoneIsLight(image, square, code->size(), 4)) << text.toStdString();
    }
}

TEST(QrCodePainter, PdfPageReadsBackAsTheEncodersMatrix) {
    const std::optional<QrCode> code = QrCode::encode(QStringLiteral("INV-2024-0042|199.90|BRL"));
    ASSERT_TRUE(code);
    QByteArray pdf;
    QBuffer output(&pdf);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    QRectF target;
    QSizeF page;
    {
        QPdfWriter writer(&output);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(200, 200), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        target = QRectF(20, 20, 150, 150);
        QrCodePainter::paint(painter, *code, target);
        page = QSizeF(writer.width(), writer.height());
    }
    output.close();

    QBuffer input(&pdf);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    QPdfDocument document;
    document.load(&input);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    const QSizeF points = document.pagePointSize(0);
    // Four pixels per point: every module is many pixels wide.
    const QImage image = document.render(0, (points * 4).toSize()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const double scale = image.width() / page.width();
    const QRectF square = QrCodePainter::symbolRect(target);
    const QRectF onImage(square.left() * scale, square.top() * scale, square.width() * scale,
                         square.height() * scale);
    EXPECT_EQ(modulesReadFrom(image, onImage, code->size(), 4), modulesOf(*code));
}

TEST(QrCodeView, DrawsTheCodeAndNothingWithoutOne) {
    QrCodeView view;
    view.resize(250, 250);
    EXPECT_FALSE(view.setText(QString()));
    const QImage blank = view.grab().toImage();
    EXPECT_FALSE(view.code());

    ASSERT_TRUE(view.setText(QStringLiteral("https://example.test/q/1")));
    ASSERT_TRUE(view.code());
    const QImage drawn = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(drawn, blank.convertToFormat(QImage::Format_RGB32));
    const QRectF square = QrCodePainter::symbolRect(QRectF(view.rect()));
    const double ratio = drawn.devicePixelRatio();
    const QRectF onImage(square.left() * ratio, square.top() * ratio, square.width() * ratio,
                         square.height() * ratio);
    EXPECT_EQ(modulesReadFrom(drawn, onImage, view.code()->size(), 4), modulesOf(*view.code()));
}

}  // namespace
}  // namespace hm
