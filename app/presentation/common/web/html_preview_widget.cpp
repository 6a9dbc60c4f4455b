#include "presentation/common/web/html_preview_widget.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

#include "core/log/debug_console.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/embedded_web_page.h"
#include "presentation/common/web/static_html_view.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {

namespace {
QWidget* centred(QWidget* child, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(child, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}
}  // namespace

HtmlPreviewWidget::HtmlPreviewWidget(QWidget* parent) : QWidget(parent), stack_(new QStackedLayout(this)) {
    auto* waiting = new QLabel(uiTexts().loadingPreview());
    waiting->setTextFormat(Qt::PlainText);
    waitingPage_ = centred(waiting, this);
    loaderPage_ = centred(new AppLoader(40), this);
    stack_->addWidget(waitingPage_);
    stack_->addWidget(loaderPage_);
    start();
}

void HtmlPreviewWidget::start() {
    if (!webViewAllowed()) {
        useFallback(QStringLiteral("the embedded browser is turned off"));
        return;
    }
    WebViewRules rules = EmbeddedWebPage::rules(EmbeddedWebPage::Kind::content);
    // A browser process that dies (no sandbox, no GPU stack) leaves the document to the plain renderer.
    rules.onRenderProcessEnded = [this](int code) {
        useFallback(QStringLiteral("render process ended with code ") + QString::number(code));
    };
    web_ = EmbeddedWebPage::createView(rules, this);
    if (!web_) {
        useFallback(HeavyModules::problem(HeavyModules::Module::web));
        return;
    }
    stack_->addWidget(web_->widget());
    webReady_ = true;
    load();
}

void HtmlPreviewWidget::useFallback(const QString& reason) {
    if (fallback_) return;
    debugPrint(QStringLiteral("Windows HtmlPreview init error: ") + reason);
    if (web_) {
        web_->widget()->hide();
        web_->widget()->deleteLater();
        web_ = nullptr;
    }
    webReady_ = false;
    fallback_ = new StaticHtmlView(this);
    stack_->addWidget(fallback_);
    load();
}

void HtmlPreviewWidget::setHtml(const std::optional<QString>& html) {
    if (html == html_) return;
    html_ = html;
    load();
}

void HtmlPreviewWidget::load() {
    if (!html_) {
        show(Shown::waiting);
        return;
    }
    if (fallback_) {
        fallback_->showHtml(*html_);
        ++loads_;
        show(Shown::fallback);
        return;
    }
    if (!web_ || !webReady_) {
        show(Shown::starting);
        return;
    }
    web_->setHtml(*html_, QUrl());
    ++loads_;
    show(Shown::web);
}

void HtmlPreviewWidget::show(Shown shown) {
    shown_ = shown;
    switch (shown) {
        case Shown::waiting:
            stack_->setCurrentWidget(waitingPage_);
            break;
        case Shown::starting:
            stack_->setCurrentWidget(loaderPage_);
            break;
        case Shown::web:
            stack_->setCurrentWidget(web_->widget());
            break;
        case Shown::fallback:
            stack_->setCurrentWidget(fallback_);
            break;
    }
}

}  // namespace hm
