#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace hm {

// A corrected clock time: the date and time as one tappable field. With a company zone it also offers
// nudges of an hour, a quarter and a minute, "Now" on the company's wall clock and a minute-of-day slider.
// The value is a plain wall-clock date and time (seconds zero) that the opener reads in its own zone.
class DateTimePickerField : public QWidget {
public:
    // Asks for a date, then a time, starting at the current value; none when either is cancelled.
    using Picker = std::function<std::optional<QDateTime>(QWidget* parent, QDateTime start)>;

    struct Options {
        QString label;
        QDateTime initial;     // a wall-clock reading
        QString hourSkeleton;  // "Hm" or "jm"
        QString localeTag;
        std::optional<QString> companyZone;  // set: the full field with chips and slider
        std::function<void(const QDateTime&)> onChanged;
        Picker picker;  // the toolkit's date and time dialogs unless given
    };
    explicit DateTimePickerField(Options options, QWidget* parent = nullptr);

    QDateTime value() const { return selected_; }
    QString text() const;

    void pick();
    void nudge(int minutes);
    void setMinuteOfDay(int minute);
    void setNow();

    // The date dialog from 1 January of last year to 1 January of next year, then the time dialog.
    static std::optional<QDateTime> dialogPicker(QWidget* parent, QDateTime start);

private:
    void apply(const QDateTime& value);

    Options options_;
    QDateTime selected_;
    QPushButton* field_;
    QSlider* slider_ = nullptr;
};

}  // namespace hm
