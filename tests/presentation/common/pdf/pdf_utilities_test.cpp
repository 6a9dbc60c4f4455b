#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "presentation/common/pdf/pdf_fonts.h"
#include "presentation/common/pdf/pdf_image.h"

namespace hm {
namespace {

QByteArray packageFont(const QString& assetPath) {
    QFile file(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/") +
               QFileInfo(assetPath).fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PdfFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PdfFonts::resetForTesting();
        PdfFonts::setAssetLoader([this](const QString& path) {
            ++reads[path];
            const auto it = files.find(path);
            if (it == files.end()) throw std::runtime_error("Unable to load asset: " + path.toStdString());
            return it->second;
        });
        previousSink = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    void TearDown() override {
        DebugConsole::setSink(previousSink);
        PdfFonts::setAssetLoader(nullptr);
        PdfFonts::resetForTesting();
    }
    void provide(const char* name) {
        const QString path = QStringLiteral("assets/fonts/") + QString::fromLatin1(name);
        files[path] = packageFont(path);
        ASSERT_FALSE(files[path].isEmpty()) << "the Roboto font package is missing";
    }

    std::map<QString, QByteArray> files;
    std::map<QString, int> reads;
    QStringList lines;
    DebugConsole::Sink previousSink;
};

TEST_F(PdfFontsTest, AllFourFacesGiveFourDistinctFontsReadOnce) {
    for (const char* name :
         {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf", "Roboto-BoldItalic.ttf"})
        provide(name);
    const PdfTheme theme = PdfFonts::loadTheme();
    EXPECT_FALSE(theme.builtIn);
    EXPECT_EQ(theme.base.family(), QStringLiteral("Roboto"));
    EXPECT_TRUE(theme.bold.bold() && !theme.bold.italic());
    EXPECT_TRUE(!theme.italic.bold() && theme.italic.italic());
    EXPECT_TRUE(theme.boldItalic.bold() && theme.boldItalic.italic());
    EXPECT_FALSE(theme.base.bold() || theme.base.italic());
    PdfFonts::loadTheme();
    for (const auto& [path, count] : reads) EXPECT_EQ(count, 1) << path.toStdString();
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(PdfFontsTest, MissingFacesFallBackToPresentOnesAndAreTriedAgain) {
    provide("Roboto-Regular.ttf");
    provide("Roboto-Italic.ttf");
    const PdfTheme theme = PdfFonts::loadTheme();
    EXPECT_EQ(theme.bold, theme.base);
    EXPECT_EQ(theme.boldItalic, theme.italic);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(0),
              QStringLiteral("PdfFonts: failed to load assets/fonts/Roboto-Bold.ttf: Unable to load "
                             "asset: assets/fonts/Roboto-Bold.ttf"));

    provide("Roboto-Bold.ttf");
    EXPECT_TRUE(PdfFonts::loadTheme().bold.bold());
    EXPECT_EQ(reads[QStringLiteral("assets/fonts/Roboto-Regular.ttf")], 1);
    EXPECT_EQ(reads[QStringLiteral("assets/fonts/Roboto-Bold.ttf")], 2);
}

TEST_F(PdfFontsTest, FilesThatAreNotFontsGiveTheBuiltInFont) {
    const QString regular = QStringLiteral("assets/fonts/Roboto-Regular.ttf");
    files[regular] = QByteArray("<!DOCTYPE html><html><body>Not found</body></html>");
    EXPECT_EQ(PdfFonts::loadTtf(regular), std::nullopt);
    EXPECT_EQ(lines,
              QStringList{QStringLiteral("PdfFonts: assets/fonts/Roboto-Regular.ttf is not a font (50 bytes, "
                                         "tag 0x3c21444f) — using the built-in font")});
    EXPECT_TRUE(PdfFonts::loadTheme().builtIn);

    lines.clear();
    files[regular] = QByteArray("\x00\x01\x00\x00tiny", 8);
    EXPECT_EQ(PdfFonts::loadTtf(regular), std::nullopt);
    EXPECT_TRUE(lines.isEmpty());
}

QByteArray pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PdfImage, JpegsStayEncodedOthersAreDecodedToRgba) {
    const QByteArray jpegStart("\xFF\xD8\xFF\xE0", 4);
    EXPECT_TRUE(isJpeg(jpegStart));
    EXPECT_FALSE(isJpeg(QByteArray("\xFF\xD8\xFF", 3)));
    EXPECT_FALSE(pdfImageFromBytes(jpegStart).isRaw());
    EXPECT_EQ(pdfImageFromBytes(jpegStart).encoded, jpegStart);

    const PdfImage png = pdfImageFromBytes(pngOf(7, 3));
    ASSERT_TRUE(png.isRaw());
    EXPECT_EQ(png.raw.size(), QSize(7, 3));
    EXPECT_EQ(png.raw.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(png.raw.pixelColor(0, 0).alpha(), 128);

    QStringList lines;
    const auto previous = DebugConsole::setSink([&lines](const QString& line) { lines << line; });
    const QByteArray junk("not an image at all");
    const PdfImage undecodable = pdfImageFromBytes(junk);
    DebugConsole::setSink(previous);
    EXPECT_FALSE(undecodable.isRaw());
    EXPECT_EQ(undecodable.encoded, junk);
    EXPECT_EQ(lines.size(), 1);
}

}  // namespace
}  // namespace hm
