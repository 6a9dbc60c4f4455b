#include "support/widget_helpers.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace hm::test {

QWidget* findByName(QWidget* root, const QString& objectName) {
    if (!root) return nullptr;
    if (root->objectName() == objectName) return root;
    return root->findChild<QWidget*>(objectName);
}

QString visibleText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    }
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    return {};
}

QList<QWidget*> findAllByText(QWidget* root, const QString& text) {
    QList<QWidget*> found;
    if (!root) return found;
    QList<QWidget*> candidates{root};
    candidates += root->findChildren<QWidget*>();
    for (QWidget* widget : candidates) {
        if (widget->isVisible() && visibleText(widget) == text) found.append(widget);
    }
    return found;
}

QWidget* findByText(QWidget* root, const QString& text) {
    const QList<QWidget*> found = findAllByText(root, text);
    return found.isEmpty() ? nullptr : found.first();
}

bool click(QWidget* widget) {
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

bool clickText(QWidget* root, const QString& text) {
    return click(findByText(root, text));
}

bool typeText(QWidget* widget, const QString& text, bool replace) {
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
    widget->setFocus(Qt::OtherFocusReason);
    if (replace) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->selectAll();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->selectAll();
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            rich->selectAll();
        }
        QTest::keyClick(widget, Qt::Key_Backspace);
    }
    // QTest maps only ASCII characters to keys; accented letters and emoji ("São Paulo") go in as the text
    // of a key event with no key code, which is how an input method delivers them.
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint < 0x80) {
            QTest::keyClick(widget, static_cast<char>(codePoint));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
                                Qt::NoModifier);
        }
    }
    return true;
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

bool grabToPng(QWidget* widget, const QString& path) {
    if (!widget) return false;
    return widget->grab().save(path, "PNG");
}

QByteArray encodedImage(const char* format, const QColor& color, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace hm::test
