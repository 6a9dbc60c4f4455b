#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

namespace hm {

enum class ConfirmationDialogType { normal, warning, destructive };

struct ConfirmationOptions {
    QString title{};
    QString message{};
    ConfirmationDialogType type = ConfirmationDialogType::normal;
    QString confirmLabel{};  // empty: "Confirm"
    QString cancelLabel{};   // empty: "Cancel"
    char16_t icon = 0;
    QString details{};  // shown under "What happens next"
};

// The modal yes/no question before an action with consequences. The answer is true for confirm, false for
// the cancel button and none when the dialog was dismissed (Escape, closing the window).
class ConfirmationDialog : public QDialog {
public:
    ConfirmationDialog(const ConfirmationOptions& options, QWidget* parent);

    std::optional<bool> answer() const { return answer_; }

    static QCoro::Task<std::optional<bool>> show(QWidget* context, ConfirmationOptions options);
    static QCoro::Task<std::optional<bool>> showDelete(QWidget* context, QString title, QString message);
    static QCoro::Task<std::optional<bool>> showSoftDelete(QWidget* context, QString title, QString message);

    static ConfirmationOptions deleteOptions(QString title, QString message);
    static ConfirmationOptions softDeleteOptions(QString title, QString message);

private:
    std::optional<bool> answer_;
};

// The older centred variant: true only when confirmed; any other ending is false.
class AppConfirmDialog : public QDialog {
public:
    AppConfirmDialog(const QString& title, const QString& message, const QString& confirmText,
                     bool isDangerous, QWidget* parent);
    static QCoro::Task<bool> show(QWidget* context, QString title, QString message, QString confirmText = {},
                                  bool isDangerous = false);
};

// Shows a dialog window-modal over its context and waits for it to close; the dialog is deleted afterwards.
QCoro::Task<int> runDialog(QDialog* dialog);

}  // namespace hm
