#include "presentation/features/communication/compose_email_content.h"

#include <gtest/gtest.h>

#include "data/models/crm/client.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using compose_email::PlaceholderClient;

TEST(ComposeEmailContent, WrapperPreviewAndStrips) {
    const QString wrapper = QStringLiteral(
        "<html><head><title>t</title></head><body>A__EMAIL_BODY_PLACEHOLDER__B"
        "__EMAIL_BODY_PLACEHOLDER__</body></html>");
    EXPECT_EQ(compose_email::wrapHtml(wrapper, "hi"),
              "<html><head><title>t</title></head><body>AhiBhi</body></html>");
    EXPECT_EQ(compose_email::wrapHtml(std::nullopt, "hi"), "<html><body>hi</body></html>");
    EXPECT_EQ(compose_email::wrapHtml(QStringLiteral("<p>no marker</p>"), "hi"),
              "<html><body>hi</body></html>");

    const std::optional<QString> header = compose_email::brandingHtml(wrapper, true);
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->contains(compose_email::kBodyMarker));
    const qsizetype strip = header->indexOf(QStringLiteral("<style id=\"compose-strip\">"));
    const qsizetype own = header->indexOf(QStringLiteral("<style id=\"compose-strip-header\">"));
    EXPECT_LT(header->indexOf(QStringLiteral("<title>t</title>")), strip);
    EXPECT_LT(strip, own);
    EXPECT_EQ(header->indexOf(QStringLiteral("</head>")),
              header->indexOf(QStringLiteral("</style>\n</head>")) + 9);
    EXPECT_TRUE(
        compose_email::brandingHtml(wrapper, false)->contains(QStringLiteral("compose-strip-footer")));
    EXPECT_FALSE(compose_email::brandingHtml(std::nullopt, true));
    EXPECT_FALSE(compose_email::brandingHtml(QStringLiteral("<p>plain</p>"), true));

    // Without a head the sheets open the document.
    const std::optional<QString> headless =
        compose_email::brandingHtml(QStringLiteral("<body>__EMAIL_BODY_PLACEHOLDER__</body>"), false);
    EXPECT_TRUE(headless->startsWith(QStringLiteral("<style id=\"compose-strip\">")));
    EXPECT_TRUE(headless->endsWith(QStringLiteral("<body></body>")));
}

TEST(ComposeEmailContent, PlaceholdersAreFilledAndEscapedInHtml) {
    const PlaceholderClient risky{QStringLiteral("<b>Ann</b> & Co"), QStringLiteral("a\"b@x.io"),
                                  QStringLiteral("555")};
    const QString body = QStringLiteral(
        "<p>Hi {{client_first_name}} ({{client_name}}) {{client_email}} {{client_phone}} {{other}}</p>");
    EXPECT_EQ(
        compose_email::substitute(body, risky, true),
        "<p>Hi &lt;b&gt;Ann&lt;/b&gt; (&lt;b&gt;Ann&lt;/b&gt; &amp; Co) a&quot;b@x.io 555 {{other}}</p>");
    // The subject is plain text: shown as written, not escaped.
    EXPECT_EQ(compose_email::substitute(QStringLiteral("For {{client_name}}"), risky, false),
              "For <b>Ann</b> & Co");

    const struct {
        QString name;
        QString first;
    } names[] = {{"Ann Lee", "Ann"}, {"Cher", "Cher"}, {"", ""}};
    for (const auto& n : names)
        EXPECT_EQ(compose_email::substitute("{{client_first_name}}", PlaceholderClient{n.name, {}, {}}, true),
                  n.first);
    EXPECT_EQ(compose_email::substitute("Hi {{client_name}}", std::nullopt, true), "Hi {{client_name}}");

    Client client;
    client.name = QStringLiteral("Bo");
    client.cell = QStringLiteral("999");
    EXPECT_EQ(compose_email::placeholderClientOf(&client)->phone, "999");
    client.phone = QStringLiteral("111");
    EXPECT_EQ(compose_email::placeholderClientOf(&client)->phone, "111");
    EXPECT_FALSE(compose_email::placeholderClientOf(nullptr));
}

TEST(ComposeEmailContent, AttachmentMentionsCountOnlyOutsideTags) {
    const struct {
        const char* body;
        bool mentions;
    } cases[] = {
        {"<p>Please see the file attached.</p>", true},
        {"<p>Segue em ANEXO</p>", true},
        {"<p>Va adjunto</p>", true},
        {"<p>In allegato</p>", true},
        {"<p><a href=\"https://x.io/attachment/1\">link</a></p>", false},
        {"<p>Nothing here</p>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(compose_email::mentionsAttachment(c.body), c.mentions) << c.body;
}

}  // namespace
}  // namespace hm
