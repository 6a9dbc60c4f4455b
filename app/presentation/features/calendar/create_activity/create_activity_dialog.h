#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDialog>
#include <QTime>
#include <optional>

#include "presentation/features/calendar/state/create_activity_form.h"

class QHBoxLayout;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace hm {

class CreateActivityMainTab;
namespace state {
class ProviderContainer;
}

// What the caller already knows when it opens the dialog; a missing date is today.
struct CreateActivityDialogArgs {
    std::optional<QString> clientId;
    std::optional<qint64> initialAssignedTo;
    std::optional<QDate> initialDate;
    std::optional<int> initialDuration;
    std::optional<QTime> initialTime;
    std::optional<QString> initialType;  // a type key
    std::optional<QString> projectId;
};

// Composes one main activity and up to ten linked ones, each on its own tab, and creates them all in one
// request. A schedule warning is asked about and, confirmed, the same body is sent with "force_schedule";
// field errors bring the faulty activity's tab to the front.
class CreateActivityDialog : public QDialog {
    Q_OBJECT
public:
    CreateActivityDialog(state::ProviderContainer& container, CreateActivityDialogArgs args,
                         QWidget* parent = nullptr);

    const CreateActivityForm& form() const { return form_; }
    CreateActivityForm& form() { return form_; }
    void selectTab(int tab);
    void addLinkedActivity();
    void removeLinkedActivity(int index);
    // The Create button: ignored while a create is under way, so a double click makes one activity.
    QCoro::Task<> createActivity(bool force = false);
    bool creating() const { return creating_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* addButton() const { return add_; }
    QStringList tabLabels() const;
    CreateActivityMainTab* mainTab() const { return mainTab_; }

private:
    void rebuildTabs();
    void showTab();
    void pulseAddButton();

    state::ProviderContainer& container_;
    CreateActivityForm form_;
    bool wide_ = true;
    bool creating_ = false;
    QHBoxLayout* tabRow_ = nullptr;
    QScrollArea* content_ = nullptr;
    CreateActivityMainTab* mainTab_ = nullptr;
    QWidget* linkedPage_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* create_ = nullptr;
    QPropertyAnimation* pulse_ = nullptr;
    QStringList tabLabels_;
};

// Opens the dialog over `context`: true after a successful create, none when it was closed otherwise.
QCoro::Task<std::optional<bool>> showCreateActivityDialog(QWidget* context,
                                                          state::ProviderContainer& container,
                                                          CreateActivityDialogArgs args = {});

}  // namespace hm
