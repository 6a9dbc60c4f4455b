#include "presentation/common/email/safe_html_view.h"

namespace hm {

SafeHtmlView::SafeHtmlView(const QString& html, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("SafeHtmlView"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setHtml(html);
}

QVariant SafeHtmlView::loadResource(int, const QUrl&) {
    // Every outside resource stays unloaded: remote pictures would tell the sender the mail was read, and
    // file addresses would read this computer's files.
    return {};
}

}  // namespace hm
