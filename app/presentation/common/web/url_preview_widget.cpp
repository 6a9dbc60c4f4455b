#include "presentation/common/web/url_preview_widget.h"

#include <QResizeEvent>
#include <QStackedLayout>

#include "core/log/debug_console.h"
#include "data/models/web_link.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {

UrlPreviewWidget::UrlPreviewWidget(const QString& url, QWidget* parent)
    : QWidget(parent), url_(url), stack_(new QStackedLayout(this)), overlay_(new AppLoader(40)) {
    stack_->addWidget(new QWidget(this));
    WebViewRules rules = EmbeddedWebPage::rules(EmbeddedWebPage::Kind::live);
    rules.onLoadStarted = [this] { setLoading(true); };
    rules.onLoadFinished = [this](bool) { setLoading(false); };
    rules.onRenderProcessEnded = [this](int code) {
        makeUnavailable(QStringLiteral("render process ended with code ") + QString::number(code));
    };
    if (!webViewAllowed()) {
        makeUnavailable(QStringLiteral("the embedded browser is turned off"));
    } else if (!(web_ = EmbeddedWebPage::createView(rules, this))) {
        makeUnavailable(HeavyModules::problem(HeavyModules::Module::web), true);
    } else {
        stack_->addWidget(web_->widget());
        stack_->setCurrentWidget(web_->widget());
        shown_ = Shown::web;
        loadUrl();
    }
    overlay_->setParent(this);
    overlay_->setVisible(shown_ == Shown::web && loading_);
    overlay_->raise();
}

void UrlPreviewWidget::makeUnavailable(const QString& reason, bool moduleMissing) {
    debugPrint(QStringLiteral("Windows UrlPreview init error: ") + reason);
    if (web_) {
        web_->widget()->hide();
        web_->widget()->deleteLater();
        web_ = nullptr;
    }
    if (!unavailablePage_) {
        const AppLocalizations& texts = uiTexts();
        EmptyStateOptions options;
        options.icon = Glyph::language;
        options.iconSize = 48;
        options.title = texts.webViewNotAvailable();
        if (moduleMissing) options.message = HeavyModuleTexts::missing(texts, HeavyModules::Module::web);
        options.actionLabel = texts.openInBrowser();
        options.actionIcon = Glyph::openInNew;
        options.onAction = [this] { openWebLink(QUrl(url_)); };
        unavailablePage_ = new EmptyState(options, this);
        stack_->addWidget(unavailablePage_);
    }
    stack_->setCurrentWidget(unavailablePage_);
    shown_ = Shown::unavailable;
    setLoading(false);
}

void UrlPreviewWidget::setUrl(const QString& url) {
    if (url == url_) return;
    url_ = url;
    if (shown_ == Shown::unavailable) return;
    setLoading(true);
    loadUrl();
}

void UrlPreviewWidget::loadUrl() {
    if (!web_) return;
    const auto link = webLinkOrNone(url_);
    if (!link) {
        debugPrint(QStringLiteral("UrlPreview: not a web address, nothing loaded"));
        setLoading(false);
        return;
    }
    web_->load(QUrl(*link));
}

void UrlPreviewWidget::setLoading(bool loading) {
    loading_ = loading;
    overlay_->setVisible(loading && shown_ == Shown::web);
    if (overlay_->isVisible()) overlay_->raise();
}

void UrlPreviewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize hint = overlay_->sizeHint();
    overlay_->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

}  // namespace hm
