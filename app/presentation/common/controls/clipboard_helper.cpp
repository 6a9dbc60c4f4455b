#include "presentation/common/controls/clipboard_helper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace hm {
namespace {

QString copiedText() {
    return QStringLiteral("Copied to clipboard");
}

}  // namespace

void ClipboardHelper::copy(QWidget* context, const QString& text, const QString& message,
                           std::optional<SnackBarAction> action) {
    QPointer<QWidget> target(context);
    try {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text, QClipboard::Clipboard);
        if (target)
            SnackBarHelper::showSuccess(target, message.isEmpty() ? copiedText() : message, 2000, action);
    } catch (...) {
        // A failed copy or message leaves the screen as it was.
    }
}

}  // namespace hm
