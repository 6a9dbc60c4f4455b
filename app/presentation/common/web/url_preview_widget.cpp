#include "presentation/common/web/url_preview_widget.h"

#include <QResizeEvent>
#include <QStackedLayout>
#include <QWebEngineView>

#include "core/log/debug_console.h"
#include "data/models/web_link.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {

UrlPreviewWidget::UrlPreviewWidget(const QString& url, QWidget* parent)
    : QWidget(parent), url_(url), stack_(new QStackedLayout(this)), overlay_(new AppLoader(40)) {
    stack_->addWidget(new QWidget(this));
    if (!webViewAllowed()) {
        makeUnavailable(QStringLiteral("the embedded browser is turned off"));
    } else {
        web_ = new QWebEngineView(this);
        auto* page = new EmbeddedWebPage(EmbeddedWebPage::Kind::live, web_);
        web_->setPage(page);
        connect(page, &QWebEnginePage::loadStarted, this, [this] { setLoading(true); });
        connect(page, &QWebEnginePage::loadFinished, this, [this](bool) { setLoading(false); });
        connect(page, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                    if (status != QWebEnginePage::NormalTerminationStatus)
                        makeUnavailable(QStringLiteral("render process ended with code ") +
                                        QString::number(code));
                });
        stack_->addWidget(web_);
        stack_->setCurrentWidget(web_);
        shown_ = Shown::web;
        loadUrl();
    }
    overlay_->setParent(this);
    overlay_->setVisible(shown_ == Shown::web && loading_);
    overlay_->raise();
}

void UrlPreviewWidget::makeUnavailable(const QString& reason) {
    debugPrint(QStringLiteral("Windows UrlPreview init error: ") + reason);
    if (web_) {
        web_->hide();
        web_->deleteLater();
        web_ = nullptr;
    }
    if (!unavailablePage_) {
        const AppLocalizations& texts = uiTexts();
        EmptyStateOptions options;
        options.icon = Glyph::language;
        options.iconSize = 48;
        options.title = texts.webViewNotAvailable();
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
