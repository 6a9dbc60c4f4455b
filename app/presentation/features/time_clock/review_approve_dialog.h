#pragma once

#include <QDialog>
#include <QPointer>

#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/date_time_picker_field.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

// The reviewer's approval of a flagged entry, on the company's wall clock: optionally corrected check-in,
// check-out and break with a preview of the worked time, and a note. Confirming stays locked while the
// shown correction ends at or before it starts.
class ReviewApproveDialog : public QDialog {
public:
    struct Setup {
        TimeEntry entry;
        QString companyZone;
        QString hourSkeleton;
        QString localeTag;
        bool startAdjusting = false;
        DateTimePickerField::Picker picker;
    };
    explicit ReviewApproveDialog(Setup setup, QWidget* parent = nullptr);

    time_clock_office_rules::ReviewChoice choice() const { return choice_; }
    QString note() const;

    QCheckBox* adjustBox() const { return adjust_; }
    QLineEdit* breakField() const { return break_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* alsoCheckInButton() const { return alsoCheckIn_; }
    QString previewText() const;
    QList<DateTimePickerField*> pickers() const;

private:
    void rebuild();

    Setup setup_;
    time_clock_office_rules::ReviewChoice choice_;
    bool alsoAdjustCheckIn_ = false;
    QCheckBox* adjust_;
    QWidget* corrections_;
    QVBoxLayout* correctionColumn_;
    QLineEdit* break_;
    QLabel* preview_;
    QPushButton* alsoCheckIn_ = nullptr;
    QPlainTextEdit* note_;
    QPushButton* confirm_;
    QList<QPointer<DateTimePickerField>> pickers_;  // the fields of the latest rebuild
};

}  // namespace hm
