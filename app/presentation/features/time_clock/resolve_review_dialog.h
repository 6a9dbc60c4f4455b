#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/date_time_picker_field.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

// A reviewer settles a flagged entry from the worker's own screen: approve or reject, optionally with
// corrected clock-in and clock-out on the user's wall clock, and a note. The corrected times count only
// while their box is ticked, and an approval whose check-out is not after its check-in is locked.
class ResolveReviewDialog : public QDialog {
public:
    struct Setup {
        TimeEntry entry;
        QString userZone;
        QString hourSkeleton;
        QString localeTag;
        bool twelveHour = false;
        DateTimePickerField::Picker picker;
    };
    struct Decision {
        QString action;                     // "approve" or "reject"
        std::optional<QDateTime> checkIn;   // wall clock in the user's zone
        std::optional<QDateTime> checkOut;  // wall clock in the user's zone
        std::optional<QString> notes;       // as typed, none when empty
    };
    explicit ResolveReviewDialog(Setup setup, QWidget* parent = nullptr);

    std::optional<Decision> decision() const { return decision_; }
    QCheckBox* correctBox() const { return correct_; }
    QLineEdit* notesField() const { return notes_; }
    QPushButton* approveButton() const { return approve_; }
    QPushButton* rejectButton() const { return reject_; }
    QList<DateTimePickerField*> pickers() const;

private:
    void rebuild();
    void finish(const QString& action);

    Setup setup_;
    std::optional<QDateTime> pickedIn_;
    std::optional<QDateTime> pickedOut_;
    std::optional<Decision> decision_;
    QCheckBox* correct_;
    QWidget* fields_;
    QVBoxLayout* fieldColumn_;
    QLineEdit* notes_;
    QPushButton* approve_;
    QList<QPointer<DateTimePickerField>> pickers_;  // the fields of the latest rebuild
    QPushButton* reject_;
};

}  // namespace hm
