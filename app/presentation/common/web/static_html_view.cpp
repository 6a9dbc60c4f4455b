#include "presentation/common/web/static_html_view.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>

#include "presentation/common/web/web_view_support.h"

namespace hm {

StaticHtmlView::StaticHtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(12, 12, 12, 12);
    setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: #15181b; }"));
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openWebLink(url); });
}

StaticHtmlView::StaticHtmlView(const QString& html, QWidget* parent) : StaticHtmlView(parent) {
    showHtml(html);
}

void StaticHtmlView::showHtml(const QString& html) {
    static const QRegularExpression scripts(
        QStringLiteral("<script\\b[^>]*>.*?</script\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString cleaned = html;
    cleaned.remove(scripts);
    setHtml(cleaned);
}

QVariant StaticHtmlView::loadResource(int type, const QUrl& name) {
    // Inline images travel inside the document; every other address would read a file or the network.
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("data")) {
        const QString text = name.toString(QUrl::FullyEncoded);
        const int comma = text.indexOf(u',');
        if (comma > 0 && text.left(comma).endsWith(QLatin1String(";base64"))) {
            QImage image;
            if (image.loadFromData(QByteArray::fromBase64(text.mid(comma + 1).toLatin1()))) return image;
        }
    }
    return {};
}

}  // namespace hm
