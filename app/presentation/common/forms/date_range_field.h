#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QPushButton;
class QToolButton;

namespace hm {

struct DateRangeFieldOptions {
    std::optional<QDate> startDate{};
    std::optional<QDate> endDate{};
    std::function<void(const std::optional<QDate>&)> onStartChanged{};
    std::function<void(const std::optional<QDate>&)> onEndChanged{};
    std::optional<QDate> firstDate{};
    std::optional<QDate> lastDate{};
};

// A from-and-to pair of date buttons with clear buttons for the filter panels of list screens. It does
// not check the order of the two dates: the screen decides.
class DateRangeField : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a date inside [first, last], starting at `initial`; none when cancelled.
    using DatePicker =
        std::function<std::optional<QDate>(QWidget* parent, QDate initial, QDate first, QDate last)>;

    explicit DateRangeField(DateRangeFieldOptions options, QWidget* parent = nullptr);

    void setDates(std::optional<QDate> start, std::optional<QDate> end);
    void setDatePicker(DatePicker picker) { picker_ = std::move(picker); }

    // The selectable range: 1 January 2020 up to 1 January of the year after next unless given.
    static std::pair<QDate, QDate> pickerRange(std::optional<QDate> first, std::optional<QDate> last,
                                               QDate today);
    // Month/day/year without leading zeros, whatever the interface language.
    static QString dateText(const QDate& date);
    static std::optional<QDate> calendarPicker(QWidget* parent, QDate initial, QDate first, QDate last);

    QPushButton* startButton() const { return startButton_; }
    QPushButton* endButton() const { return endButton_; }
    QToolButton* startClear() const { return startClear_; }
    QToolButton* endClear() const { return endClear_; }

private:
    void refresh();
    void pick(bool start);

    DateRangeFieldOptions options_;
    DatePicker picker_;
    QPushButton* startButton_;
    QPushButton* endButton_;
    QToolButton* startClear_;
    QToolButton* endClear_;
};

}  // namespace hm
