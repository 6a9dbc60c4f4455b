#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/field_frame.h"
#include "support/widget_helpers.h"

namespace hm::test {

// The form control under `root` whose label reads `label`.
template <class T>
T* fieldLabelled(QWidget* root, const QString& label) {
    for (T* field : root->findChildren<T*>()) {
        if (field->labelText() == label) return field;
    }
    return nullptr;
}

// The JSON object a request sent.
inline QJsonObject sentBody(const RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Waits for `condition`, then lets the event loop show what the last rebuild added: a widget added to a
// layout that is already on screen becomes visible only on the next turn of the event loop, so a check of
// what the user sees right after the condition held would miss it.
inline bool waitShown(const std::function<bool()>& condition, int timeoutMs = 3000) {
    if (!waitUntil(condition, timeoutMs)) return false;
    QCoreApplication::processEvents();
    return true;
}

// Clicks the widget showing `text` once it is on screen and enabled. A widget added to a layout that is
// already shown appears only on the next turn of the event loop, and a rebuilt row replaces a hidden one, so
// clicking right after a rebuild would miss it.
inline bool clickShown(QWidget* root, const QString& text, int timeoutMs = 3000) {
    const auto ready = [&]() -> QWidget* {
        for (QWidget* widget : findAllByText(root, text)) {
            if (widget->isEnabled()) return widget;
        }
        return nullptr;
    };
    if (!waitShown([&] { return ready() != nullptr; }, timeoutMs)) return false;
    return click(ready());
}

// The value a request sent for `key` in its query; a null text when it sent none.
inline QString queryValue(const RecordedRequest& request, const QString& key) {
    for (const auto& [name, value] : request.query) {
        if (name == key) return value.isNull() ? QStringLiteral("") : value;
    }
    return {};
}

// Waits for the confirmation dialog opened over `context` and presses the button showing `button`.
inline bool answerConfirmation(QWidget* context, const QString& button) {
    ConfirmationDialog* dialog = nullptr;
    if (!waitUntil(
            [&] { return (dialog = context->findChild<ConfirmationDialog*>()) && dialog->isVisible(); }))
        return false;
    for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
        if (candidate->text() == button) {
            candidate->click();
            return true;
        }
    }
    return false;
}

// A window of the given size to host a section, as the detail page would.
struct SectionHost {
    QWidget window;
    explicit SectionHost(int width = 1100, int height = 800) {
        window.resize(width, height);
        window.show();
    }
};

}  // namespace hm::test
