#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>
#include <QSet>

#include "core/log/debug_console.h"
#include "core/utils/contact_links.h"
#include "core/utils/outside_links.h"
#include "core/utils/person_colors.h"
#include "core/utils/readable_color.h"

namespace hm {
namespace {

using namespace contact_links;

TEST(ContactLinks, MailtoAndTelLinks) {
    EXPECT_EQ(buildMailtoUri(QStringLiteral("  ana@example.com ")), QStringLiteral("mailto:ana@example.com"));
    EXPECT_EQ(buildMailtoUri(QStringLiteral("ana@example.com"), std::nullopt, QStringLiteral("Hi")),
              QStringLiteral("mailto:ana@example.com?body=Hi"));
    EXPECT_EQ(buildMailtoUri(QStringLiteral("ana@example.com"), QStringLiteral("Q&A today"),
                             QStringLiteral("a=b!")),
              QStringLiteral("mailto:ana@example.com?subject=Q%26A%20today&body=a%3Db!"));
    EXPECT_EQ(encodeUriComponent(QStringLiteral("Olá (ok)*~'")), QStringLiteral("Ol%C3%A1%20(ok)*~'"));

    EXPECT_EQ(normalizePhoneForDial(QStringLiteral(" +1 (555) 123-4567 ")), QStringLiteral("+15551234567"));
    EXPECT_EQ(normalizePhoneForDial(QStringLiteral("(11) +5555")), QStringLiteral("115555"));
    EXPECT_EQ(buildTelUri(QStringLiteral("+55 11 9999-0000")), QStringLiteral("tel:+551199990000"));
}

TEST(ContactLinks, WhatsappDigitsAddTheCallingCodeOfTheHint) {
    const struct {
        const char* phone;
        std::optional<QString> hint;
        const char* expected;
    } cases[] = {
        {"(11) 9999-0000", QStringLiteral("  brasil "), "551199990000"},
        {"55 11 9999-0000", QStringLiteral("BR"), "551199990000"},
        {"(555) 123-4567", QStringLiteral("Estados Unidos"), "15551234567"},
        {"912 345 678", QStringLiteral("portugal"), "351912345678"},
        {"612 345 678", QStringLiteral("España"), "34612345678"},
        {"(11) 9999-0000", QStringLiteral("Narnia"), "1199990000"},
        {"(11) 9999-0000", std::nullopt, "1199990000"},
        {"+44 20 7123 4567", QStringLiteral("BR"), "442071234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(whatsappDigits(QString::fromUtf8(c.phone), c.hint), QString::fromLatin1(c.expected))
            << c.phone;
    }
    EXPECT_EQ(buildWhatsappUri(QStringLiteral("11 99990000"), QStringLiteral("Olá, tudo bem?"),
                               QStringLiteral("BR")),
              QStringLiteral("https://wa.me/551199990000?text=Ol%C3%A1%2C%20tudo%20bem%3F"));
    EXPECT_EQ(buildWhatsappUri(QStringLiteral("+1 555"), QString()),
              QStringLiteral("https://wa.me/1555?text="));
}

TEST(ContactLinks, ClientPhoneIsTheFirstThatIsNotBlank) {
    EXPECT_EQ(resolveClientPhone(QStringLiteral("  "), QStringLiteral(" 555-1234 "), QStringLiteral("777")),
              QStringLiteral("555-1234"));
    EXPECT_EQ(resolveClientPhone(std::nullopt, std::nullopt, QStringLiteral("777")), QStringLiteral("777"));
    EXPECT_EQ(resolveClientPhone(QString(), QStringLiteral(" "), std::nullopt), std::nullopt);
}

TEST(ContactLinks, LaunchOpensOnlyContactSchemes) {
    QList<QUrl> opened;
    bool canOpen = true;
    setUrlLauncher({[&](const QUrl&) { return canOpen; },
                    [&](const QUrl& url) {
                        opened << url;
                        return true;
                    }});
    QStringList lines;
    const auto previous = DebugConsole::setSink([&](const QString& line) { lines << line; });

    for (const char* allowed : {"mailto:ana@example.com", "tel:+15551234567", "https://wa.me/5511?text=oi"}) {
        EXPECT_TRUE(QCoro::waitFor(launchContactUri(QUrl(QString::fromLatin1(allowed))))) << allowed;
    }
    for (const char* refused : {"file:///etc/passwd", "https://evil.example/wa.me", "javascript:alert(1)",
                                "smb://host/share", "https://wa.me:8443/1"}) {
        EXPECT_FALSE(QCoro::waitFor(launchContactUri(QUrl(QString::fromLatin1(refused))))) << refused;
    }
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("refused to open a link of scheme \"file\"")));

    canOpen = false;
    EXPECT_FALSE(QCoro::waitFor(launchContactUri(QUrl(QStringLiteral("tel:123")))));
    EXPECT_EQ(opened.size(), 3);
    DebugConsole::setSink(previous);
    setUrlLauncher({});
}

TEST(OutsideLinks, PortalLinksMoveToTheProductionDomain) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"https://acme.hollowmere-staging.app:8443/quotes/9?pay=1#top",
         "https://acme.hollowmere.app/quotes/9?pay=1"},
        {"http://acme.hollowmere.app:8080/q/1#frag", "https://acme.hollowmere.app/q/1"},
        {"https://api.hollowmere.app/portal/acme/quotes/9?x=1",
         "https://api.hollowmere.app/acme/quotes/9?x=1"},
        {"https://api.hollowmere-staging.app/portal/deposit", "https://api.hollowmere.app/deposit"},
        {"https://api.hollowmere.app/portalx/1", "https://api.hollowmere.app/portalx/1"},
        {"https://other.example.com/portal/1", "https://other.example.com/portal/1"},
        {"https://hollowmere.app/quotes", "https://hollowmere.app/quotes"},
        {"http://[::1", "http://[::1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outside_links::normalizeClientPortalUrl(QString::fromLatin1(c.input)),
                  QString::fromLatin1(c.expected))
            << c.input;
    }
    EXPECT_EQ(outside_links::buildQuoteDepositPaymentUrl(std::nullopt), QString());
    EXPECT_EQ(outside_links::buildQuoteDepositPaymentUrl(QString()), QString());
    EXPECT_EQ(outside_links::resolvePortalBaseUrl(QStringLiteral("acme")),
              QStringLiteral("https://acme.hollowmere.app"));
    EXPECT_EQ(outside_links::resolvePortalBaseUrl(QString()), QStringLiteral("https://hollowmere.app"));
}

TEST(OutsideLinks, QuickBooksAndGravatar) {
    EXPECT_EQ(outside_links::quickBooksAppUrl(QStringLiteral("invoice?txnId=42"), true),
              QStringLiteral("https://app.sandbox.qbo.intuit.com/app/invoice?txnId=42"));
    EXPECT_EQ(outside_links::quickBooksAppUrl(QStringLiteral("recvpayment?txnId=7"), false),
              QStringLiteral("https://app.qbo.intuit.com/app/recvpayment?txnId=7"));
    // MD5 of "myemailaddress@example.com".
    EXPECT_EQ(
        outside_links::gravatarUrl(QStringLiteral("  MyEmailAddress@example.com ")),
        QStringLiteral("https://www.gravatar.com/avatar/0bc83cb571cd1c50ba6f3e8a78ef1346?s=200&d=identicon"));
    EXPECT_EQ(outside_links::gravatarCheckUrl(QStringLiteral("myemailaddress@example.com")),
              QStringLiteral("https://www.gravatar.com/avatar/0bc83cb571cd1c50ba6f3e8a78ef1346?s=200&d=404"));
}

TEST(PersonColors, StableDistinctColoursFromTheSortedNames) {
    EXPECT_EQ(personColors({QStringLiteral("abc")}).value(QStringLiteral("abc")), 0xFF4CAF50u);
    const auto two = personColors({QStringLiteral("abd"), QStringLiteral("abc"), QStringLiteral("abd")});
    EXPECT_EQ(two.size(), 2);
    EXPECT_EQ(two.value(QStringLiteral("abd")), 0xFF795548u);
    EXPECT_EQ(two, personColors({QStringLiteral("abc"), QStringLiteral("abd")}));

    QStringList ten;
    for (int i = 0; i < 10; ++i) ten << QStringLiteral("Person %1").arg(i);
    const auto colors = personColors(ten);
    EXPECT_EQ(QSet<quint32>(colors.cbegin(), colors.cend()).size(), 10);
    QStringList reversed(ten.rbegin(), ten.rend());
    EXPECT_EQ(personColors(reversed), colors);
}

TEST(ReadableColor, AdjustsLightnessUntilTheRatioIsMet) {
    const quint32 white = 0xFFFFFFFF;
    const quint32 dark = 0xFF121212;
    // Already readable: returned as is, not through a lightness round trip.
    EXPECT_EQ(ReadableColor::readableOn(0xFF1E3A8B, white), 0xFF1E3A8Bu);

    const quint32 grey = 0xFF999999;
    const quint32 darker = ReadableColor::readableOn(grey, white);
    EXPECT_LT(ReadableColor::luminance(darker), ReadableColor::luminance(grey));
    EXPECT_GE(ReadableColor::contrastRatio(ReadableColor::luminance(darker), 1.0), 4.5);
    EXPECT_EQ(darker, 0xFF737373u);  // 0.6 -> 0.45 lightness in five steps

    const quint32 lighter = ReadableColor::readableOn(0xFF3F51B5, dark, 3.0);
    EXPECT_GT(ReadableColor::luminance(lighter), ReadableColor::luminance(0xFF3F51B5));
    EXPECT_EQ(ReadableColor::readableOn(0x80FF0000, 0xFFFF0000, 21) >> 24, 0x80u);  // alpha kept

    // Unreachable ratios end at black or white.
    EXPECT_EQ(ReadableColor::readableOn(0xFFCCCCCC, 0xFFCCCCCC, 21) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(ReadableColor::readableOn(0xFF333333, 0xFF444444, 21) & 0xFFFFFF, 0xFFFFFFu);

    EXPECT_EQ(ReadableColor::foreground(0xFFFFFF00), 0xDE000000u);
    EXPECT_EQ(ReadableColor::foreground(0xFF0D47A1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace hm
