#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <optional>

#include "data/models/scheduling/scheduled_activity.h"

class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace hm {

class ActivityDetailContent;
namespace state {
class ProviderContainer;
}

// The page of one scheduled activity at "/calendar/activity/<id>": its cards, the action menu, the one button
// of the next step at the bottom, and every page-level action (start, complete, reopen, undo start,
// reschedule, cancel, delete, link to a job). It owns no data: it follows the activity's detail holder.
class ActivityDetailScreen : public QWidget {
    Q_OBJECT
public:
    ActivityDetailScreen(state::ProviderContainer& container, QString activityId, QWidget* parent = nullptr);

    const QString& activityId() const { return activityId_; }
    // The menu's entries as shown (for those who drive the page).
    QMenu* actionMenu() const { return menu_; }
    QPushButton* bottomButton() const { return bottomButton_; }

    // The page's actions; each completes when its messages are shown.
    QCoro::Task<> startActivityAction();
    QCoro::Task<> completeActivityAction();
    QCoro::Task<> reopenActivityAction();
    QCoro::Task<> undoStartAction();
    QCoro::Task<> cancelActivityAction();
    QCoro::Task<> deleteActivityAction();
    QCoro::Task<> linkProjectAction();
    void rescheduleAction();
    void editAction();
    // Marks the activity, its checklist and its photos stale (and the job's checklist when it has one).
    void refreshAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const ScheduledActivity& activity);
    void showLoading();
    void showError(std::exception_ptr error);
    void rebuildChrome();
    void choose(const QString& value);

    state::ProviderContainer& container_;
    QString activityId_;
    std::optional<ScheduledActivity> activity_;
    QVBoxLayout* body_;
    QWidget* shown_ = nullptr;
    ActivityDetailContent* content_ = nullptr;
    QToolButton* editButton_;
    QToolButton* menuButton_;
    QMenu* menu_;
    QWidget* bottomBar_;
    QPushButton* bottomButton_ = nullptr;
};

}  // namespace hm
