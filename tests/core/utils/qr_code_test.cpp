#include <gtest/gtest.h>

#include "core/utils/qr_code.h"

namespace hm {
namespace {

// The three finder patterns: a dark 7 × 7 ring, a light ring inside, a dark 3 × 3 centre.
bool hasFinderAt(const QrCode& code, int left, int top) {
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
            const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            if (code.isDark(left + x, top + y) != (ring || centre)) return false;
        }
    }
    return true;
}

TEST(QrCode, SymbolSizeGrowsWithTheTextAndCarriesTheFinders) {
    struct Case {
        QString text;
        int size;
    };
    const Case cases[] = {
        {QStringLiteral("hello"), 21},
        {QString(60, QLatin1Char('x')), 33},
        {QStringLiteral("https://example.test/pay?invoice=12345&amount=199.90"), 33},
    };
    for (const Case& c : cases) {
        const std::optional<QrCode> code = QrCode::encode(c.text);
        ASSERT_TRUE(code) << c.text.toStdString();
        EXPECT_EQ(code->size(), c.size) << c.text.toStdString();
        EXPECT_EQ(code->size(), 17 + 4 * code->version());
        EXPECT_TRUE(hasFinderAt(*code, 0, 0));
        EXPECT_TRUE(hasFinderAt(*code, code->size() - 7, 0));
        EXPECT_TRUE(hasFinderAt(*code, 0, code->size() - 7));
        EXPECT_FALSE(code->isDark(-1, 0)) << "outside reads as light";
        EXPECT_FALSE(code->isDark(code->size(), 3));
    }
}

TEST(QrCode, EmptyOrOversizedTextHasNoCode) {
    EXPECT_FALSE(QrCode::encode(QString()));
    // Version 40 holds at most 2,331 bytes at the "medium" level.
    EXPECT_FALSE(QrCode::encodeBytes(QByteArray(4000, 'a')));
    EXPECT_TRUE(QrCode::encodeBytes(QByteArray(2000, 'a')));
}

TEST(QrCode, HigherCorrectionNeedsALargerSymbol) {
    const QString text = QStringLiteral("Hollowmere invoice 2024-0042");
    EXPECT_LT(QrCode::encode(text, QrCode::ErrorCorrection::low)->size(),
              QrCode::encode(text, QrCode::ErrorCorrection::high)->size());
}

}  // namespace
}  // namespace hm
