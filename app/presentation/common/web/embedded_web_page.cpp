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
    InlineOnlyInterceptor(bool allowResources, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), allowResources_(allowResources) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (!isInlineScheme(scheme) && !(allowResources_ && scheme == QLatin1String("qrc"))) info.block(true);
    }

private:
    bool allowResources_;
};

// One private, in-memory profile per kind: nothing shown here shares cookies or storage with anything else.
QWebEngineProfile* profileFor(EmbeddedWebPage::Kind kind) {
    static QWebEngineProfile* profiles[3] = {};
    QWebEngineProfile*& profile = profiles[int(kind)];
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        if (kind != EmbeddedWebPage::Kind::live)
            profile->setUrlRequestInterceptor(
                new InlineOnlyInterceptor(kind == EmbeddedWebPage::Kind::editor, profile));
    }
    return profile;
}

}  // namespace

EmbeddedWebPage::EmbeddedWebPage(Kind kind, QObject* parent)
    : QWebEnginePage(profileFor(kind), parent), kind_(kind) {
    setBackgroundColor(QColor(Qt::white));
    QWebEngineSettings* s = settings();
    const bool content = kind == Kind::content;
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, kind != Kind::content);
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
    // Only the document handed to setHtml (a data: or about: address, or the editor's resource) is shown.
    if (kind == Kind::editor)
        return !linkClicked && (isInlineScheme(scheme) || scheme == QLatin1String("qrc"));
    return !linkClicked && isInlineScheme(scheme);
}

bool EmbeddedWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool linkClicked = type == NavigationTypeLinkClicked;
    if (kind_ != Kind::live && linkClicked) openWebLink(url);
    return navigationAllowed(kind_, url, linkClicked, isMainFrame);
}

QWebEnginePage* EmbeddedWebPage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace hm
