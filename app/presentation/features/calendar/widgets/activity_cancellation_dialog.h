#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QString>
#include <optional>

class QPlainTextEdit;
class QLabel;

namespace hm {

// Asks to confirm the cancellation of an activity, with an optional short reason. It only asks; the caller
// sends the cancellation.
class ActivityCancellationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxReasonLength = 280;

    explicit ActivityCancellationDialog(QWidget* parent = nullptr);

    QPlainTextEdit* reasonField() const { return field_; }
    // The reason as confirmed: the field's text without surrounding white space.
    QString reason() const;

private:
    void keepWithinLimit();

    QPlainTextEdit* field_;
    QLabel* counter_;
};

// None when the user backed out (Cancel, a click outside, Escape); else the trimmed reason, which may be
// empty: a confirmed cancellation without a reason.
QCoro::Task<std::optional<QString>> showActivityCancellationDialog(QWidget* context);

}  // namespace hm
