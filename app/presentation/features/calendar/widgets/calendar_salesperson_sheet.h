#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

#include "presentation/features/calendar/layout/person_filter_groups.h"

class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The calendar's salesperson filter: the active team by name, each with a check box; "Apply" hands back
// the working copy (also when it is empty), closing the sheet any other way drops it.
class CalendarSalespersonSheet : public QWidget {
public:
    CalendarSalespersonSheet(state::ProviderContainer& container, QString companyId,
                             person_filter::PeopleChoice choice,
                             std::function<void(person_filter::PeopleChoice)> onApply,
                             QWidget* parent = nullptr);

    using QWidget::show;
    static QCoro::Task<std::optional<person_filter::PeopleChoice>> show(QWidget* context,
                                                                        state::ProviderContainer& container,
                                                                        QString companyId,
                                                                        person_filter::PeopleChoice current);

    const person_filter::PeopleChoice& working() const { return working_; }
    QPushButton* applyButton() const { return apply_; }

private:
    void redraw();

    state::ProviderContainer& container_;
    QString companyId_;
    person_filter::PeopleChoice working_;
    QPushButton* clear_;
    QWidget* list_;
    QPushButton* apply_;
    state::Watcher* watcher_;
};

}  // namespace hm
