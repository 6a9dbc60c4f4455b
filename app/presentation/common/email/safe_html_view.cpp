#include "presentation/common/email/safe_html_view.h"

#include <QRegularExpression>

namespace hm {

SafeHtmlView::SafeHtmlView(const QString& html, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("SafeHtmlView"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    // Scripts never run here; their text would only show as clutter.
    static const QRegularExpression scripts(QStringLiteral("<script\\b[^>]*>.*?</script\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    QString cleaned = html;
    cleaned.remove(scripts);
    setHtml(cleaned);
}

QVariant SafeHtmlView::loadResource(int, const QUrl&) {
    // Every outside resource stays unloaded: remote pictures would tell the sender the mail was read, and
    // file addresses would read this computer's files.
    return {};
}

}  // namespace hm
