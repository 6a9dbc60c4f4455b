#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/time_clock_report_config.h"
#include "presentation/features/time_clock/report_config_dialog.h"

class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The company's scheduled time-report e-mails: one card per schedule with its switch, edit and delete, and
// the dialog that creates or changes one.
class TimeClockReportsScreen : public QWidget {
public:
    struct Hooks {
        // Shows the dialog; the default runs it modally.
        std::function<void(ReportConfigDialog*)> showDialog;
        std::function<QCoro::Task<bool>(QWidget*)> confirmDelete;
        ReportConfigDialog::TimePicker pickTime;
    };
    TimeClockReportsScreen(state::ProviderContainer& container, Hooks hooks = {}, QWidget* parent = nullptr);

    void openCreate();
    void openEdit(const TimeClockReportConfig& config);
    QCoro::Task<void> toggleEnabled(QString id, bool enabled);
    QCoro::Task<void> remove(QString id);

    static QString frequencyLabel(const QString& frequency);
    static QString scheduleDetail(const TimeClockReportConfig& config);

private:
    void showList();
    QWidget* configCard(const TimeClockReportConfig& config);
    using Send = std::function<QCoro::Task<void>(ReportConfigDialog::Values)>;
    // Shows the dialog; a successful send closes it with `success`, a failure keeps it open.
    void openDialog(ReportConfigDialog::Initial initial, Send send, QString success);

    state::ProviderContainer& container_;
    Hooks hooks_;
    QStackedWidget* body_;
    QVBoxLayout* list_;
};

}  // namespace hm
