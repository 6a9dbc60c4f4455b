#include "modules/web/engine_web_page.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace hm {
namespace {

// Held content may carry tracking pixels, remote style sheets or file references: only what the spec
// allows is fetched.
class SpecFetchInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    SpecFetchInterceptor(std::function<bool(const QUrl&)> allowFetch, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), allowFetch_(std::move(allowFetch)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!allowFetch_(info.requestUrl())) info.block(true);
    }

private:
    std::function<bool(const QUrl&)> allowFetch_;
};

QWebEngineProfile* makeProfile(const WebViewSpec& spec, QObject* parent) {
    auto* profile = new QWebEngineProfile(parent);
    if (spec.allowFetch)
        profile->setUrlRequestInterceptor(new SpecFetchInterceptor(spec.allowFetch, profile));
    return profile;
}

}  // namespace

QWebEngineProfile* EngineWebPage::sharedProfile(const WebViewSpec& spec) {
    static QWebEngineProfile* profiles[4] = {};
    QWebEngineProfile*& profile = profiles[int(spec.kind)];
    if (!profile) profile = makeProfile(spec, QCoreApplication::instance());
    return profile;
}

QWebEngineProfile* EngineWebPage::ownProfile(const WebViewSpec& spec, QObject* parent) {
    return makeProfile(spec, parent);
}

EngineWebPage::EngineWebPage(const WebViewSpec& spec, QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), spec_(spec) {
    setBackgroundColor(spec_.background);
    QWebEngineSettings* s = settings();
    const bool content = spec_.kind == WebViewSpec::Kind::content;
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, !content);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, !content);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& securityOrigin, Feature feature) {
                const bool granted =
                    feature == MediaVideoCapture && spec_.allowCamera && spec_.allowCamera(securityOrigin);
                setFeaturePermission(securityOrigin, feature,
                                     granted ? PermissionGrantedByUser : PermissionDeniedByUser);
            });
    if (spec_.onLoadStarted) connect(this, &QWebEnginePage::loadStarted, this, spec_.onLoadStarted);
    if (spec_.onLoadFinished) connect(this, &QWebEnginePage::loadFinished, this, spec_.onLoadFinished);
    if (spec_.onRenderProcessEnded)
        connect(this, &QWebEnginePage::renderProcessTerminated, this,
                [this](RenderProcessTerminationStatus status, int code) {
                    if (status != NormalTerminationStatus) spec_.onRenderProcessEnded(code);
                });
}

bool EngineWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool linkClicked = type == NavigationTypeLinkClicked;
    if (linkClicked && spec_.onLinkClicked) spec_.onLinkClicked(url);
    return spec_.allowNavigation && spec_.allowNavigation(url, linkClicked, isMainFrame);
}

QWebEnginePage* EngineWebPage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace hm
