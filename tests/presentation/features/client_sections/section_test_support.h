#pragma once

#include <QAbstractButton>
#include <QApplication>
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
