#pragma once

#include <QWebEngineView>

#include "presentation/common/modules/module_web_view.h"

namespace hm {

// The embedded browser's view behind `ModuleWebView`, showing one `EngineWebPage`.
class EngineWebView : public QWebEngineView, public ModuleWebView {
public:
    EngineWebView(const WebViewRules& rules, QWidget* parent);
    ~EngineWebView() override;

    QWidget* widget() override { return this; }
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void load(const QUrl& url) override;
    void runJavaScript(const QString& script) override;

private:
    QWebEngineProfile* ownProfile_ = nullptr;
};

}  // namespace hm
