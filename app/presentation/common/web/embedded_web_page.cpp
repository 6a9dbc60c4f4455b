#include "presentation/common/web/embedded_web_page.h"

#include <QColor>
#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include "presentation/common/web/web_view_support.h"

namespace hm {

namespace {

bool isInlineScheme(const QString& scheme) {
    return scheme == QLatin1String("data") || scheme == QLatin1String("about") ||
           scheme == QLatin1String("blob");
}

// Held content may carry tracking pixels, remote style sheets or file references: none of them is fetched.
class InlineOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!isInlineScheme(info.requestUrl().scheme())) info.block(true);
    }
};

// One private, in-memory profile per kind: nothing shown here shares cookies or storage with anything else.
QWebEngineProfile* profileFor(EmbeddedWebPage::Kind kind) {
    static QWebEngineProfile* content = nullptr;
    static QWebEngineProfile* live = nullptr;
    QWebEngineProfile*& profile = kind == EmbeddedWebPage::Kind::content ? content : live;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        if (kind == EmbeddedWebPage::Kind::content)
            profile->setUrlRequestInterceptor(new InlineOnlyInterceptor(profile));
    }
    return profile;
}

}  // namespace

EmbeddedWebPage::EmbeddedWebPage(Kind kind, QObject* parent)
    : QWebEnginePage(profileFor(kind), parent), kind_(kind) {
    setBackgroundColor(QColor(Qt::white));
    QWebEngineSettings* s = settings();
    const bool content = kind == Kind::content;
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, !content);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, !content);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
}

bool EmbeddedWebPage::navigationAllowed(Kind kind, const QUrl& url, bool linkClicked, bool isMainFrame) {
    const QString scheme = url.scheme();
    if (kind == Kind::live)
        return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
               (!isMainFrame && isInlineScheme(scheme));
    // Only the document handed to setHtml (a data: or about: address) is ever shown.
    return !linkClicked && isInlineScheme(scheme);
}

bool EmbeddedWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool linkClicked = type == NavigationTypeLinkClicked;
    if (kind_ == Kind::content && linkClicked) openWebLink(url);
    return navigationAllowed(kind_, url, linkClicked, isMainFrame);
}

QWebEnginePage* EmbeddedWebPage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace hm
