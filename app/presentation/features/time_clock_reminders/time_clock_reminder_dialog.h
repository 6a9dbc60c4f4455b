#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

namespace hm {

// The prompt of the time-clock reminders: a tinted circle with the icon, a centred title and message, and
// the answers in one row that wraps when the dialog is too narrow. Clicking outside the card closes it.
class TimeClockReminderDialog : public QDialog {
    Q_OBJECT
public:
    struct Action {
        QString objectName;
        QString label;
        char16_t icon = 0;
        QColor color;         // invalid: the theme's primary colour
        bool filled = false;  // the one main answer
        std::function<void()> onTap;
    };

    TimeClockReminderDialog(char16_t icon, const QColor& color, const QString& title, const QString& message,
                            const std::vector<Action>& actions, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hm
