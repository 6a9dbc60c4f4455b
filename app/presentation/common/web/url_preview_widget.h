#pragma once

#include <QWidget>

class QStackedLayout;

namespace hm {

class AppLoader;
class ModuleWebView;

// Shows a live web page by its address (the client portal's sign-in page) with a loader over it while it
// loads. Without the embedded browser it shows a placeholder that offers the system browser instead.
class UrlPreviewWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shown { starting, web, unavailable };

    explicit UrlPreviewWidget(const QString& url, QWidget* parent = nullptr);

    // Only web addresses (http, https) are loaded; the same address again reloads nothing.
    void setUrl(const QString& url);
    QString url() const { return url_; }
    Shown shown() const { return shown_; }
    bool isLoading() const { return loading_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeUnavailable(const QString& reason, bool moduleMissing = false);
    void loadUrl();
    void setLoading(bool loading);

    QString url_;
    QStackedLayout* stack_;
    ModuleWebView* web_ = nullptr;
    QWidget* unavailablePage_ = nullptr;
    AppLoader* overlay_;
    Shown shown_ = Shown::starting;
    bool loading_ = true;
};

}  // namespace hm
