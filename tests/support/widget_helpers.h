#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace hm::test {

// Helpers for offscreen screen tests: find what the user sees, act on it as the user would, wait for the
// event loop to catch up.

// First descendant of `root` (or `root` itself) with that object name; nullptr when none.
QWidget* findByName(QWidget* root, const QString& objectName);
template <typename T>
T* findByName(QWidget* root, const QString& objectName) {
    return qobject_cast<T*>(findByName(root, objectName));
}

// The text a user reads on a widget: a label's text, a button's text, a line edit's text or else its
// placeholder, a group box's title; empty for other widgets.
QString visibleText(const QWidget* widget);
// Widgets under `root` (root included) whose visibleText equals `text`, visible ones only, in tree order.
QList<QWidget*> findAllByText(QWidget* root, const QString& text);
// First of findAllByText; nullptr when none.
QWidget* findByText(QWidget* root, const QString& text);
template <typename T>
T* findByText(QWidget* root, const QString& text) {
    for (QWidget* widget : findAllByText(root, text)) {
        if (auto* typed = qobject_cast<T*>(widget)) return typed;
    }
    return nullptr;
}

// Left click in the middle of the widget. False when the widget is null, hidden or disabled (a user
// could not click it either).
bool click(QWidget* widget);
// Clicks the first visible widget showing `text`.
bool clickText(QWidget* root, const QString& text);
// Focuses the widget, selects what is there and types `text` key by key, as a user would.
bool typeText(QWidget* widget, const QString& text, bool replace = true);
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs the event loop until `condition` holds; false when it still does not after `timeoutMs`.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 3000);

// Saves a picture of the widget for debugging a failing screen test; false when it cannot be written.
bool grabToPng(QWidget* widget, const QString& path);

// A small one-colour picture encoded as `format` ("PNG", "JPG" ...), for pickers and uploads.
QByteArray encodedImage(const char* format = "PNG", const QColor& color = Qt::red, int side = 8);

}  // namespace hm::test
