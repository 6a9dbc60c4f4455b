#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;

namespace hm {

// One message of the message area.
struct SnackBarMessage {
    QString text{};
    char16_t icon = 0;      // leading glyph, none when 0
    bool spinner = false;   // the loading message's spinner instead of an icon
    QColor background{};    // invalid: the theme's default
    QColor foreground{};    // invalid: the theme's default
    QColor accent{};        // the icon's and the action's colour; invalid: white on a custom background
    QString actionLabel{};  // empty: no action
    std::function<void()> onAction{};
    int durationMs = 3000;
    bool persist = false;  // stays after its duration until acted on, closed or swiped away
    bool closeButton = true;
    int marginLeft = 16, marginRight = 16, marginBottom = 88;
};

// The application's message area: floats one message at the bottom of the window it is installed on.
// Each new message replaces the one shown.
class SnackBarHost : public QWidget {
public:
    // Puts the area on a window (once); views below that window find it through of().
    static SnackBarHost* install(QWidget* window);
    // The area of the context's window, or none.
    static SnackBarHost* of(const QWidget* context);

    void show(const SnackBarMessage& message);
    void hideCurrent();

    // The message on screen, if any (tests and accessibility).
    const SnackBarMessage* current() const { return shown_ ? &message_ : nullptr; }
    QWidget* bar() const { return bar_; }
    bool isTimerRunning() const;

    // Shrinks every duration by `factor` (tests only, so timing runs in milliseconds).
    static void setTimeScaleForTesting(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SnackBarHost(QWidget* window);
    void buildBar();
    void place();

    SnackBarMessage message_;
    bool shown_ = false;
    QPointer<QWidget> bar_;
    QTimer* timer_;
    int dragStartX_ = -1;
};

}  // namespace hm
