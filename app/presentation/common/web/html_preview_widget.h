#pragma once

#include <QWidget>
#include <optional>

class QStackedLayout;

namespace hm {

class ModuleWebView;
class StaticHtmlView;

// Shows an HTML document the application holds as text (e-mail and document previews) in the embedded
// browser with scripts, network and navigation off; when the browser cannot start, the same document
// drawn by the plain HTML renderer.
class HtmlPreviewWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shown { waiting, starting, web, fallback };

    explicit HtmlPreviewWidget(QWidget* parent = nullptr);

    // None while the owner is still preparing the document. The same text again reloads nothing.
    void setHtml(const std::optional<QString>& html);
    const std::optional<QString>& html() const { return html_; }
    Shown shown() const { return shown_; }
    // How many times a document was handed to the browser or the fallback renderer.
    int loads() const { return loads_; }

private:
    void start();
    void useFallback(const QString& reason);
    void load();
    void show(Shown shown);

    std::optional<QString> html_;
    QStackedLayout* stack_;
    QWidget* waitingPage_;
    QWidget* loaderPage_;
    ModuleWebView* web_ = nullptr;
    StaticHtmlView* fallback_ = nullptr;
    bool webReady_ = false;
    Shown shown_ = Shown::waiting;
    int loads_ = 0;
};

}  // namespace hm
