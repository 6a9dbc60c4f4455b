#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace hm {

class PunchButton;

// The worker's state at a glance (not clocked in, clocked in, on break, day completed), the running time
// and the punch buttons of that state. Only the counter and the button clocks change from second to second;
// the rest is rebuilt when the state changes.
class TimeClockStatusCard : public QFrame {
public:
    enum class Kind { notClockedIn, clockedIn, onBreak, dayCompleted };
    struct Actions {
        std::function<void()> checkIn, checkOut, startBreak, endBreak, switchJob;
    };
    struct View {
        Kind kind = Kind::notClockedIn;
        bool processing = false;
        bool switchJob = false;  // the "Switch job" button of the clocked-in state
        QString elapsed;         // shown while clocked in or on break
        QString sinceLine;       // "Since 08:00"
        QString clockedInLine;   // on break with a known start: "Clocked In 08:00"
        QString address;         // where the shift was clocked in
        QString todayTotal;      // day completed
        QString clock;           // the wall-clock time on the buttons
        bool operator==(const View&) const = default;
    };

    TimeClockStatusCard(Actions actions, QWidget* parent = nullptr);

    void show(const View& view);
    const View& view() const { return view_; }
    QList<PunchButton*> buttons() const { return buttons_; }

private:
    void rebuild();
    PunchButton* addButton(const QString& text, char16_t glyph, const QColor& color, bool filled,
                           int fontSize, const std::function<void()>& action);

    Actions actions_;
    View view_;
    bool built_ = false;
    QVBoxLayout* column_;
    QLabel* elapsed_ = nullptr;
    QList<PunchButton*> buttons_;
};

}  // namespace hm
