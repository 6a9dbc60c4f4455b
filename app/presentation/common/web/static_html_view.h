#pragma once

#include <QTextBrowser>

namespace hm {

// The fallback renderer for HTML the application holds as text. It fetches nothing: no files, no network
// resources (only inline "data:" images), and a clicked link goes to the system browser only when it is a
// web address.
class StaticHtmlView : public QTextBrowser {
public:
    explicit StaticHtmlView(QWidget* parent = nullptr);
    StaticHtmlView(const QString& html, QWidget* parent);

    // Shows the document with its scripts taken out: they never run here, and their text would only show
    // as clutter.
    void showHtml(const QString& html);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace hm
