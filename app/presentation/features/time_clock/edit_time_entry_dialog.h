#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/date_time_picker_field.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}

// The office's correction of a time entry, or a new entry a worker never clocked: the four times on the
// company's wall clock, notes, the reason of the edit, the last edit and delete. Closes accepted after a
// successful save, create or delete; one request at a time.
class EditTimeEntryDialog : public QDialog {
public:
    struct Hooks {
        DateTimePickerField::Picker pick;                          // date, then time
        std::function<QCoro::Task<bool>(QWidget*)> confirmDelete;  // the destructive question
    };
    EditTimeEntryDialog(state::ProviderContainer& container, std::optional<TimeEntry> entry,
                        QString companyZone, Hooks hooks = {}, QWidget* parent = nullptr);

    bool isCreate() const { return !entry_; }
    bool isSaving() const { return saving_; }
    const time_clock_office_rules::ShiftTimes& times() const { return times_; }
    std::optional<QString> selectedUserId() const { return selectedUserId_; }

    // Tapping a time tile: 0 check-in, 1 break start, 2 break end, 3 check-out.
    void pickTime(int which);
    void setNotes(const QString& text);
    void setReason(const QString& text);
    void chooseMember(const QString& userId);
    QCoro::Task<void> save();
    QCoro::Task<void> confirmDelete();

    QComboBox* memberPicker() const { return members_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* deleteButton() const { return delete_; }
    QString tileText(int which) const;

private:
    QCoro::Task<bool> requireReason();
    QCoro::Task<void> create(QString reason);
    void showMembers();
    void showTimes();
    void setSaving(bool saving);
    QString timeText(const std::optional<QDateTime>& value) const;

    state::ProviderContainer& container_;
    std::optional<TimeEntry> entry_;
    QString zone_;
    Hooks hooks_;
    time_clock_office_rules::ShiftTimes times_;
    std::optional<QString> selectedUserId_;
    bool saving_ = false;
    QComboBox* members_ = nullptr;
    QLabel* membersNote_ = nullptr;
    QList<QPushButton*> tiles_;
    QPlainTextEdit* notes_;
    QPlainTextEdit* reason_;
    QLabel* reasonCaption_;
    QPushButton* save_;
    QPushButton* cancel_;
    QPushButton* delete_ = nullptr;
};

}  // namespace hm
