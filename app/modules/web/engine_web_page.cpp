#include "modules/web/engine_web_page.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace hm {
namespace {

// Held content may carry tracking pixels, remote style sheets or file references: only what the rules
// allow is fetched.
class RulesFetchInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    RulesFetchInterceptor(std::function<bool(const QUrl&)> allowFetch, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), allowFetch_(std::move(allowFetch)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!allowFetch_(info.requestUrl())) info.block(true);
    }

private:
    std::function<bool(const QUrl&)> allowFetch_;
};

QWebEngineProfile* makeProfile(const WebViewRules& rules, QObject* parent) {
    auto* profile = new QWebEngineProfile(parent);
    if (rules.allowFetch)
        profile->setUrlRequestInterceptor(new RulesFetchInterceptor(rules.allowFetch, profile));
    return profile;
}

}  // namespace

QWebEngineProfile* EngineWebPage::sharedProfile(const WebViewRules& rules) {
    static QWebEngineProfile* profiles[4] = {};
    QWebEngineProfile*& profile = profiles[int(rules.kind)];
    if (!profile) profile = makeProfile(rules, QCoreApplication::instance());
    return profile;
}

QWebEngineProfile* EngineWebPage::ownProfile(const WebViewRules& rules, QObject* parent) {
    return makeProfile(rules, parent);
}

EngineWebPage::EngineWebPage(const WebViewRules& rules, QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), rules_(rules) {
    setBackgroundColor(rules_.background);
    QWebEngineSettings* s = settings();
    const bool content = rules_.kind == WebViewRules::Kind::content;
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
                    feature == MediaVideoCapture && rules_.allowCamera && rules_.allowCamera(securityOrigin);
                setFeaturePermission(securityOrigin, feature,
                                     granted ? PermissionGrantedByUser : PermissionDeniedByUser);
            });
    if (rules_.onLoadStarted) connect(this, &QWebEnginePage::loadStarted, this, rules_.onLoadStarted);
    if (rules_.onLoadFinished) connect(this, &QWebEnginePage::loadFinished, this, rules_.onLoadFinished);
    if (rules_.onRenderProcessEnded)
        connect(this, &QWebEnginePage::renderProcessTerminated, this,
                [this](RenderProcessTerminationStatus status, int code) {
                    if (status != NormalTerminationStatus) rules_.onRenderProcessEnded(code);
                });
}

bool EngineWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool linkClicked = type == NavigationTypeLinkClicked;
    if (linkClicked && rules_.onLinkClicked) rules_.onLinkClicked(url);
    return rules_.allowNavigation && rules_.allowNavigation(url, linkClicked, isMainFrame);
}

QWebEnginePage* EngineWebPage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace hm
