#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "presentation/features/calendar/widgets/schedule_info_result.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hm {

// Edits an activity's date, start time and duration together and hands them back; it sends nothing.
class ScheduleInfoSheet : public QWidget {
    Q_OBJECT
public:
    ScheduleInfoSheet(QDate date, std::optional<int> durationMinutes, std::optional<QString> time,
                      QWidget* parent = nullptr);

    ScheduleInfoResult result() const;
    void setDate(QDate date);
    void setStart(std::optional<std::pair<int, int>> start);
    QLineEdit* hoursField() const { return hours_; }
    QLineEdit* minutesField() const { return minutes_; }
    // "Ends at HH:mm" while a start is set, else empty.
    QString endText() const;

    // Hour and minute of "H:M" (no range check); none for a blank text or one that does not read so.
    static std::optional<std::pair<int, int>> parseStart(const QString& text);
    // Hours and minutes fields (blank or non-numbers count as 0), clamped to 15..1440.
    static int durationFrom(const QString& hours, const QString& minutes);
    // The end of a start plus a duration, past midnight wrapped, "HH:mm".
    static QString endLabel(std::pair<int, int> start, int durationMinutes);

signals:
    void saved();
    void cancelled();

private:
    void refresh();
    void pickDate();
    void pickTime();

    QDate date_;
    std::optional<std::pair<int, int>> start_;
    QPushButton* dateButton_ = nullptr;
    QPushButton* timeButton_ = nullptr;
    QPushButton* clearTime_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLabel* ends_ = nullptr;
};

// Opens the sheet; the edited values on Save, none on Cancel or dismissal.
QCoro::Task<std::optional<ScheduleInfoResult>> showScheduleInfoSheet(QWidget* context, QDate scheduledDate,
                                                                     std::optional<int> durationMinutes,
                                                                     std::optional<QString> scheduledTime);

}  // namespace hm
