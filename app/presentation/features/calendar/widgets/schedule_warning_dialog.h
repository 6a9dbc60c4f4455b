#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QStringList>
#include <functional>

class QWidget;

namespace hm {

// Lists the backend's schedule warnings and asks whether to schedule anyway; true only for "Schedule
// Anyway". The caller then sends the same change again with "force_schedule".
class ScheduleWarningDialog : public QDialog {
public:
    ScheduleWarningDialog(const QStringList& warnings, QWidget* parent);

    using Prompt = std::function<QCoro::Task<bool>(QWidget* context, QStringList warnings)>;
    static QCoro::Task<bool> show(QWidget* context, QStringList warnings);
    // Tests answer the question instead of a person.
    static void setPrompt(Prompt prompt);
};

// The one way every flow asks about schedule warnings: true only for "Schedule Anyway"; any other ending
// (Cancel, Escape, closing the window) is false. It sends nothing itself.
QCoro::Task<bool> showScheduleWarningDialog(QWidget* context, QStringList warnings);

}  // namespace hm
