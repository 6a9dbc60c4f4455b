#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextDocument>

#include "core/utils/contact_links.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/common/web/static_html_view.h"
#include "presentation/common/web/url_preview_widget.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {
namespace {

class WebPreviewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                       [this](const QUrl& url) {
                                           opened.append(url);
                                           return true;
                                       }});
    }
    void TearDown() override { contact_links::setUrlLauncher({}); }
    QList<QUrl> opened;
};

TEST_F(WebPreviewsTest, HtmlPreviewWaitsThenRendersAndReloadsOnlyOnNewText) {
    HtmlPreviewWidget preview;
    EXPECT_EQ(preview.shown(), HtmlPreviewWidget::Shown::waiting);
    EXPECT_EQ(preview.loads(), 0);

    preview.setHtml(QStringLiteral("<p>Hello</p>"));
    EXPECT_EQ(preview.shown(), HtmlPreviewWidget::Shown::fallback);
    EXPECT_EQ(preview.loads(), 1);

    preview.setHtml(QString(QStringLiteral("<p>Hel")) + QStringLiteral("lo</p>"));  // equal text, new object
    EXPECT_EQ(preview.loads(), 1);
    preview.setHtml(QStringLiteral("<p>Bye</p>"));
    EXPECT_EQ(preview.loads(), 2);
    preview.setHtml(std::nullopt);
    EXPECT_EQ(preview.shown(), HtmlPreviewWidget::Shown::waiting);
}

TEST_F(WebPreviewsTest, FallbackRendererFetchesOnlyInlineImages) {
    StaticHtmlView view;
    QImage pixel(2, 2, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    pixel.save(&buffer, "PNG");
    const QUrl inlineImage(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));

    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, inlineImage).isNull());
    for (const char* address :
         {"file:///etc/hostname", "https://tracker.example/pixel.gif", "logo.png", "qrc:/icons/app.svg"}) {
        EXPECT_TRUE(
            view.loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(address))).isNull())
            << address;
    }
    EXPECT_TRUE(
        view.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("https://x.example/a.css")))
            .isNull());
}

TEST_F(WebPreviewsTest, OnlyWebLinksLeaveForTheSystemBrowser) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"https://example.com/pay", true}, {"HTTP://example.com", true},
                 {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
                 {"mailto:a@b.example", false},     {"custom-app://open", false}};
    for (const auto& row : cases) {
        opened.clear();
        openWebLink(QUrl(QString::fromLatin1(row.link)));
        EXPECT_EQ(opened.size(), row.opened ? 1 : 0) << row.link;
    }

    StaticHtmlView view;
    opened.clear();
    emit view.anchorClicked(QUrl(QStringLiteral("file:///home")));
    emit view.anchorClicked(QUrl(QStringLiteral("https://portal.example")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().host(), QStringLiteral("portal.example"));
}

TEST_F(WebPreviewsTest, PagesFollowOnlyTheirOwnKindOfAddress) {
    using Kind = EmbeddedWebPage::Kind;
    const struct {
        Kind kind;
        const char* url;
        bool linkClicked;
        bool mainFrame;
        bool allowed;
    } cases[] = {
        {Kind::content, "data:text/html;charset=UTF-8,%3Cp%3E", false, true, true},
        {Kind::content, "about:blank", false, true, true},
        {Kind::content, "https://example.com", false, true, false},
        {Kind::content, "https://example.com", true, true, false},
        {Kind::content, "file:///etc/passwd", false, false, false},
        {Kind::live, "https://portal.example/login", false, true, true},
        {Kind::live, "http://portal.example/login", true, true, true},
        {Kind::live, "file:///etc/passwd", false, true, false},
        {Kind::live, "javascript:alert(1)", true, true, false},
        {Kind::live, "about:blank", false, false, true},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(EmbeddedWebPage::navigationAllowed(row.kind, QUrl(QString::fromLatin1(row.url)),
                                                     row.linkClicked, row.mainFrame),
                  row.allowed)
            << row.url;
    }
}

// Held content and the editor fetch nothing from the network or from files; the rules handed to the web
// plug-in carries the same rules.
TEST_F(WebPreviewsTest, PagesFetchOnlyWhatTheirKindAllows) {
    using Kind = EmbeddedWebPage::Kind;
    const struct {
        Kind kind;
        const char* url;
        bool allowed;
    } cases[] = {
        {Kind::content, "data:image/png;base64,iVBORw0KGgo=", true},
        {Kind::content, "https://tracker.example/pixel.gif", false},
        {Kind::content, "file:///etc/passwd", false},
        {Kind::content, "qrc:/html/quill_editor.html", false},
        {Kind::editor, "qrc:/html/vendor/quill/quill.min.js", true},
        {Kind::editor, "https://cdn.example/quill.js", false},
        {Kind::live, "https://portal.example/app.js", true},
    };
    for (const auto& row : cases) {
        const QUrl url(QString::fromLatin1(row.url));
        EXPECT_EQ(EmbeddedWebPage::fetchAllowed(row.kind, url), row.allowed) << row.url;
        const WebViewRules rules = EmbeddedWebPage::rules(row.kind);
        EXPECT_EQ(!rules.allowFetch || rules.allowFetch(url), row.allowed) << row.url;
        EXPECT_EQ(rules.allowNavigation(url, false, true),
                  EmbeddedWebPage::navigationAllowed(row.kind, url, false, true))
            << row.url;
    }
}

TEST_F(WebPreviewsTest, UrlPreviewWithoutBrowserShowsPlaceholderThatOffersTheSystemBrowser) {
    UrlPreviewWidget preview(QStringLiteral("https://acme.portal.example/login"));
    EXPECT_EQ(preview.shown(), UrlPreviewWidget::Shown::unavailable);
    EXPECT_FALSE(preview.isLoading());
    preview.setUrl(QStringLiteral("https://other.portal.example"));
    EXPECT_EQ(preview.shown(), UrlPreviewWidget::Shown::unavailable);
    EXPECT_FALSE(preview.isLoading());
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Sets environment variables for one test and puts the previous values back.
class ScopedEnvironment {
public:
    void set(const char* name, const QByteArray& value) {
        saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

// Without its helper process the engine would end the program on the first page: the views use their
// plain fallbacks instead.
TEST(WebViewAllowed, AMissingHelperProcessKeepsTheEngineOff) {
    ScopedEnvironment env;
    env.set("HM_WEBVIEW", "on");
    env.set("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    env.set("QTWEBENGINE_PROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    EXPECT_FALSE(webViewAllowed());
    env.set("HM_WEBVIEW", "off");
    EXPECT_FALSE(webViewAllowed());
}

}  // namespace
}  // namespace hm
