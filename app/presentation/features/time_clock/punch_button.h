#pragma once

#include <QPushButton>

class QLabel;

namespace hm {

class AppLoader;

// A 56-pixel punch button: icon, the action's text and under it the wall-clock time the punch would carry.
// While busy it shows "Processing..." and a spinner instead.
class PunchButton : public QPushButton {
public:
    PunchButton(const QString& text, char16_t glyph, const QColor& color, bool filled, int fontSize,
                QWidget* parent = nullptr);

    void setClock(const QString& clock);
    void setBusy(bool busy);
    QString actionText() const;
    QString clockText() const;

private:
    QString text_;
    QLabel* icon_;
    AppLoader* spinner_;
    QLabel* title_;
    QLabel* clock_;
};

}  // namespace hm
