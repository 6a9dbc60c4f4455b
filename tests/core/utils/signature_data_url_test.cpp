#include "core/utils/signature_data_url.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(SignatureDataUrl, EncodesAsStandardBase64WithFillAndNoLineBreaks) {
    EXPECT_EQ(signatureDataUrl(QByteArray("\xfb\xff", 2)), "data:image/png;base64,+/8=");
    EXPECT_EQ(signatureDataUrl(QByteArray("M")), "data:image/png;base64,TQ==");
    EXPECT_FALSE(signatureDataUrl(QByteArray(200, 'x')).contains(u'\n'));
}

TEST(SignatureDataUrl, EveryStoredFormReadsAsTheSameBytes) {
    const QByteArray png("\x89PNG\r\n\x1a\n-the-image-bytes", 24);
    const QString base64 = QString::fromLatin1(png.toBase64());
    QString unfilled = base64;
    while (unfilled.endsWith(u'=')) unfilled.chop(1);
    const QString broken = base64.left(10) + "\r\n" + base64.mid(10, 10) + " \n" + base64.mid(20);
    for (const QString& stored : {QStringLiteral("data:image/png;base64,") + base64, base64, unfilled, broken,
                                  QStringLiteral("data:a,b,") + base64})
        EXPECT_EQ(signatureImageBytes(stored), png) << stored.toStdString();
}

TEST(SignatureDataUrl, LenientReadingFollowsTheFourCharacterGroups) {
    EXPECT_EQ(lenientBase64Decode("TWFu"), "Man");
    EXPECT_EQ(lenientBase64Decode("TWE"), "Ma");
    EXPECT_EQ(lenientBase64Decode("TQ"), "M");
    // A last group of one character carries no whole byte and is dropped rather than failing.
    EXPECT_EQ(lenientBase64Decode("TWFuT"), "Man");
    EXPECT_EQ(signatureImageBytes(QString()), std::nullopt);
    EXPECT_EQ(signatureImageBytes("data:image/png;base64,"), std::nullopt);
}

}  // namespace
}  // namespace hm
