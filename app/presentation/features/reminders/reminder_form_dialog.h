#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDialog>
#include <QTime>
#include <functional>
#include <optional>

#include "data/models/crm/deadline_reminder.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}

// Edits one reminder's day and time, title, message and channels; its type, status and record stay. Nothing
// is sent before "Update"; a successful save closes the dialog accepted.
class ReminderFormDialog : public QDialog {
public:
    using QDialog::show;
    ReminderFormDialog(state::ProviderContainer& container, DeadlineReminder reminder,
                       QWidget* parent = nullptr);

    // True after a successful save; false when closed any other way.
    static QCoro::Task<bool> show(QWidget* context, state::ProviderContainer& container,
                                  DeadlineReminder reminder);

    // "09:30" and "09:30:00" give 9:30; anything not starting with two numbers and ":" gives none.
    static std::optional<QTime> parseTime(const std::optional<QString>& text);

    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* messageField() const { return message_; }
    QPushButton* channelChip(const QString& channel) const;
    QPushButton* updateButton() const { return update_; }
    void setDate(const QDate& date);
    void setTime(std::optional<QTime> time);
    QCoro::Task<void> save();

private:
    QWidget* dateTimeRow();
    QWidget* channelRow();
    void refreshDateTime();

    state::ProviderContainer& container_;
    DeadlineReminder reminder_;
    QDate date_;
    std::optional<QTime> time_;
    bool saving_ = false;
    QPushButton* dateButton_ = nullptr;
    QPushButton* timeButton_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleError_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QLabel* messageError_ = nullptr;
    QList<std::pair<QString, QPushButton*>> channels_;
    QPushButton* cancel_ = nullptr;
    QPushButton* update_ = nullptr;
};

}  // namespace hm
