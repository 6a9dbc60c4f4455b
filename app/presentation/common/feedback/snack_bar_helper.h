#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace hm {

struct SnackBarAction {
    QString label{};
    std::function<void()> onPressed{};
};

// The one way every screen reports a transient outcome: a floating message at the bottom of the window.
// Each call replaces the message on screen. A null context, or one whose window has no message area,
// makes every call a silent no-op.
class SnackBarHelper {
public:
    // What the helper needs from the rest of the application; each hook is optional.
    struct Hooks {
        // True when the e-mail verification prompt just showed this message's text (then it is not repeated).
        std::function<bool(const QString&)> emailPromptJustShown{};
        // Records the time of the latest error (holds back the store-review prompt).
        std::function<void()> noteError{};
        // The user's message for a caught failure.
        std::function<QString(std::exception_ptr)> apiErrorUserMessage{};
    };
    static void setHooks(Hooks hooks);

    static void show(QWidget* context, const QString& message, std::optional<int> durationMs = {});
    static void showSuccess(QWidget* context, const QString& message, std::optional<int> durationMs = {},
                            std::optional<SnackBarAction> action = {});
    static void showError(QWidget* context, const QString& message, std::optional<int> durationMs = {},
                          std::optional<SnackBarAction> action = {});
    static void showWarning(QWidget* context, const QString& message, std::optional<int> durationMs = {});
    static void showInfo(QWidget* context, const QString& message, std::optional<int> durationMs = {});
    // Stays up to 30 s, until the next message of any kind replaces it.
    static void showLoading(QWidget* context, const QString& message);
    static void showApiError(QWidget* context, std::exception_ptr error);
    // A failed action or data result: its error when there is one, else the fallback for 6 s.
    static void showActionFailure(QWidget* context, std::exception_ptr error, const QString& fallback);
    static void showDataFailure(QWidget* context, std::exception_ptr error, const QString& fallback);
    static void showAutoSaved(QWidget* context);

    // chars x 80 + 1500 ms, kept within [floor, 10 000].
    static int readableFor(const QString& message, int floorMs = 3000);
};

}  // namespace hm
