#pragma once

#include <QTextBrowser>

namespace hm {

// Shows HTML that came from outside (e-mail bodies as sent) without letting it act: no scripts, no links
// followed, and no images or style sheets fetched from the network or read from files.
class SafeHtmlView : public QTextBrowser {
public:
    explicit SafeHtmlView(const QString& html, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace hm
