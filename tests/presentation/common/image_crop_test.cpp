#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "presentation/common/images/image_crop_screen.h"
#include "presentation/common/images/image_crop_view.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QByteArray encoded(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray formatOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).format();
}

TEST(ImageCropView, CropRectMapsTheFrameBackIntoThePicture) {
    struct Case {
        QSize image;
        QRectF frame;
        QPointF topLeft;
        double scale;
        QRect expected;
    };
    const Case cases[] = {
        // A 400 x 200 picture fitted to a 200-pixel frame at half size, centred on the frame.
        {{400, 200}, {100, 50, 200, 200}, {0, 50}, 1.0, {100, 0, 200, 200}},
        {{400, 200}, {100, 50, 100, 100}, {-100, 50}, 0.5, {200, 0, 200, 200}},
        // Zoomed in twice: the frame covers 100 picture pixels.
        {{400, 200}, {0, 0, 200, 200}, {-200, -100}, 2.0, {100, 50, 100, 100}},
        // A frame past the picture's edge is pulled back inside it.
        {{300, 300}, {0, 0, 100, 100}, {50, 50}, 1.0, {0, 0, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageCropView::cropRectFor(c.image, c.frame, c.topLeft, c.scale), c.expected);
}

TEST(ImageCropView, ThePictureAlwaysCoversTheFrame) {
    ImageCropView view;
    view.resize(464, 464);  // a 400-pixel frame
    QImage wide(800, 400, QImage::Format_RGB32);
    wide.fill(Qt::red);
    view.setImage(wide);
    EXPECT_DOUBLE_EQ(view.scale(), 1.0);
    EXPECT_EQ(view.cropRect(), QRect(200, 0, 400, 400));
    view.zoom(-10);  // cannot zoom out past covering the frame
    EXPECT_DOUBLE_EQ(view.scale(), 1.0);
    view.pan(QPointF(10000, 0));  // the picture's left edge stops at the frame's
    EXPECT_EQ(view.cropRect(), QRect(0, 0, 400, 400));
    view.zoom(1);
    EXPECT_NEAR(view.scale(), 1.05, 1e-9);
    EXPECT_EQ(view.cropRect().width(), view.cropRect().height());
}

TEST(ImageCropScreen, KeepsJpegBmpAndIcoAndGivesPngForEverythingElse) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"PNG", "png"}, {"JPEG", "jpeg"}, {"BMP", "bmp"}, {"PPM", "png"}};
    for (const auto& [input, output] : cases) {
        const QByteArray bytes =
            ImageCropScreen::cropAndEncode(encoded({120, 80}, input), QRect(10, 0, 80, 80));
        ASSERT_FALSE(bytes.isEmpty()) << input;
        EXPECT_EQ(formatOf(bytes), output) << input;
        EXPECT_EQ(QImage::fromData(bytes).size(), QSize(80, 80)) << input;
    }
    EXPECT_TRUE(ImageCropScreen::cropAndEncode("not a picture", QRect(0, 0, 10, 10)).isEmpty());
}

TEST(ImageCropScreen, DoneTwiceCropsOnceAndCloseGivesNothing) {
    QWidget window;
    window.resize(600, 700);
    window.show();
    auto task = ImageCropScreen::show(&window, encoded({300, 200}, "PNG"));
    ImageCropScreen* screen = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (screen = window.findChild<ImageCropScreen*>()) && screen->isVisible(); }));
    QSignalSpy finished(screen, &ImageCropScreen::finished);
    screen->done();
    EXPECT_TRUE(screen->isBusy());
    screen->done();
    const std::optional<QByteArray> result = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(finished.count(), 1);
    const QImage cropped = QImage::fromData(*result);
    EXPECT_EQ(cropped.width(), cropped.height());
    EXPECT_EQ(cropped.height(), 200);

    auto cancelled = ImageCropScreen::show(&window, encoded({300, 200}, "PNG"));
    ASSERT_TRUE(test::waitUntil([&] {
        for (auto* s : window.findChildren<ImageCropScreen*>())
            if (s->isVisible()) return (screen = s) != nullptr;
        return false;
    }));
    EXPECT_TRUE(test::click(test::findByName(screen, "CropClose")));
    EXPECT_EQ(QCoro::waitFor(std::move(cancelled)), std::nullopt);
}

}  // namespace
}  // namespace hm
