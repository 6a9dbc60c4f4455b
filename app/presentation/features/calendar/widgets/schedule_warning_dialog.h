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

}  // namespace hm
