#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QWidget>

#include "presentation/features/crew_time/time_off_request_sheet.h"

class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class JsonValue;

// The signed-in user's time-off balance and requests; a manager approves or denies pending ones, the
// requester may cancel their own. A decision's buttons stay locked until its answer is back.
class TimeOffScreen : public QWidget {
public:
    TimeOffScreen(state::ProviderContainer& container, TimeOffRequestSheet::RangePicker picker = {},
                  QWidget* parent = nullptr);

    QCoro::Task<void> act(QString id, QString action);
    QCoro::Task<void> openRequestSheet();

private:
    void showData();
    QWidget* requestCard(const JsonValue& row);

    state::ProviderContainer& container_;
    TimeOffRequestSheet::RangePicker picker_;
    bool canDecide_ = false;
    QString userId_;
    QSet<QString> busy_;
    QStackedWidget* body_;
    QVBoxLayout* list_;
};

}  // namespace hm
