#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hm {

// What a worker gave for an action outside the scheduled hours: the trimmed reason, and whether they ask a
// reviewer to confirm they were on time and only forgot to punch.
struct ScheduleReason {
    QString reason;
    bool requestReview = false;
    bool operator==(const ScheduleReason&) const = default;
};

// Asks why a punch falls outside the schedule: reason chips (late or early list), a text field and the
// "I was on time" box. A tap outside does not close it; Confirm needs a non-blank reason.
class ScheduleReasonDialog : public QDialog {
public:
    ScheduleReasonDialog(const QString& actionLabel, const QString& expectedTime, bool isLate,
                         QWidget* parent);

    static QCoro::Task<std::optional<ScheduleReason>> ask(QWidget* context, QString actionLabel,
                                                          QString expectedTime, bool isLate);

    ScheduleReason answer() const;
    void pickChip(QPushButton* chip);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();
    void textEdited();
    void reviewToggled(bool on);

    QList<QPushButton*> chips_;
    QPushButton* picked_ = nullptr;
    QPlainTextEdit* field_;
    QLabel* error_;
    QCheckBox* review_;
};

}  // namespace hm
