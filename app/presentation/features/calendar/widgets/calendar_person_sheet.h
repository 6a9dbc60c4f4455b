#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

#include "presentation/features/calendar/layout/person_filter_groups.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

class AppBottomSheet;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The calendar's person filter: the company's team grouped by role, searched by name or e-mail and
// narrowed by a role chip, each person with a check box. The choice is a working copy until "Apply"
// (or "All" when nobody is ticked); closing the sheet any other way drops it.
class CalendarPersonSheet : public QWidget {
public:
    CalendarPersonSheet(state::ProviderContainer& container, QString companyId,
                        person_filter::PeopleChoice choice,
                        std::function<void(person_filter::PeopleChoice)> onApply, QWidget* parent = nullptr);

    using QWidget::show;
    static QCoro::Task<std::optional<person_filter::PeopleChoice>> show(QWidget* context,
                                                                        state::ProviderContainer& container,
                                                                        QString companyId,
                                                                        person_filter::PeopleChoice current);

    const person_filter::PeopleChoice& working() const { return working_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* applyButton() const { return apply_; }
    void setRoleFilter(std::optional<TeamRole> role);

private:
    void redraw();
    void toggle(const TeamMember& member);

    state::ProviderContainer& container_;
    QString companyId_;
    person_filter::PeopleChoice working_;
    std::optional<TeamRole> role_;
    std::function<void(person_filter::PeopleChoice)> onApply_;
    QPushButton* clear_;
    QLineEdit* search_;
    QWidget* roles_;
    QWidget* list_;
    QPushButton* apply_;
    state::Watcher* watcher_;
};

// Shows a people sheet built by `build` (which gets the apply callback) and gives what it applied, or none
// when it was closed any other way.
QCoro::Task<std::optional<person_filter::PeopleChoice>> showPeopleSheet(
    QWidget* context, double height,
    std::function<QWidget*(std::function<void(person_filter::PeopleChoice)>)> build);

}  // namespace hm
