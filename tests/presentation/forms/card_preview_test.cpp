#include <gtest/gtest.h>

#include <QImage>

#include "presentation/common/payments/card_brand.h"
#include "presentation/common/payments/card_preview.h"
#include "support/qt_print.h"

namespace hm {
namespace {

TEST(CardBrand, FromTheLeadingDigitsOnly) {
    struct Case {
        const char* number;
        const char* brand;
    };
    for (const Case& c :
         {Case{"4111 1111 1111 1111", "visa"}, Case{"4", "visa"}, Case{"5500 0000 0000 0004", "mastercard"},
          Case{"2221 0000", "mastercard"}, Case{"27", "mastercard"}, Case{"2800", "unknown"},
          Case{"3782 822463 10005", "amex"}, Case{"34", "amex"}, Case{"6011 0000", "discover"},
          Case{"6500", "discover"}, Case{"6445", "discover"}, Case{"6450", "unknown"},
          Case{"6400", "unknown"}, Case{"5600 0000", "unknown"}, Case{"", "unknown"},
          Case{" 5\t1 ", "mastercard"}, Case{"5", "unknown"}, Case{"x411", "unknown"}}) {
        EXPECT_EQ(detectCardBrand(QString::fromUtf8(c.number)), QString::fromLatin1(c.brand)) << c.number;
    }
}

TEST(CardPreview, ShowsWhatWasTypedWithPlaceholdersForTheRest) {
    CardPreview empty;
    EXPECT_EQ(empty.numberText(), QStringLiteral("••••  ••••  ••••  ••••"));
    EXPECT_EQ(empty.brandMark(), QString());
    EXPECT_EQ(empty.gradientStart(), QColor(0xFF2D3436));
    EXPECT_EQ(empty.holderText(), QStringLiteral("YOUR NAME"));
    EXPECT_EQ(empty.expiryText(), QStringLiteral("MM/YY"));

    struct Case {
        CardPreviewData data;
        const char* mark;
        QRgb start;
        const char* holder;
        const char* expiry;
    };
    for (const Case& c :
         {Case{{"4111 1111", "ana souza", "7", "2029"}, "VISA", 0xFF1A1F71, "ANA SOUZA", "7/29"},
          Case{{"5500", "  ", "12", "29"}, "MC", 0xFF1A1A2E, "  ", "12/29"},
          Case{{"3782", "B", "", "3"}, "AMEX", 0xFF006FCF, "B", "MM/3"},
          Case{{"6011", "", "01", ""}, "DISC", 0xFFFF6600, "YOUR NAME", "01/YY"}}) {
        CardPreview preview(c.data);
        EXPECT_EQ(preview.numberText(), c.data.number);
        EXPECT_EQ(preview.brandMark(), QString::fromLatin1(c.mark));
        EXPECT_EQ(preview.gradientStart(), QColor::fromRgba(c.start));
        EXPECT_EQ(preview.holderText(), QString::fromLatin1(c.holder));
        EXPECT_EQ(preview.expiryText(), QString::fromLatin1(c.expiry));
    }
}

TEST(CardPreview, KeepsTheCardShapeAndPaintsTheBrandColours) {
    CardPreview preview({"4111 1111 1111 1111", "Ana", "7", "29"});
    EXPECT_EQ(preview.heightForWidth(404), qRound(380 / 1.586) + 30);
    EXPECT_EQ(preview.heightForWidth(1000), preview.heightForWidth(404)) << "never wider than 380";
    preview.resize(404, preview.heightForWidth(404));
    const QImage shot = preview.grab().toImage();
    // Just inside the top-left corner the gradient has barely left its start colour.
    const QColor corner = shot.pixelColor(12 + 30, 4 + 60);
    EXPECT_LT(corner.red(), 0x40);
    EXPECT_GT(corner.blue(), 0x60);
}

}  // namespace
}  // namespace hm
