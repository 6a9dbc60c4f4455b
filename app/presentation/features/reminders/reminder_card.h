#pragma once

#include <QFrame>
#include <functional>

#include "data/models/crm/deadline_reminder.h"

class QToolButton;

namespace hm {

// One reminder of the reminders list: type icon, title (with its status in the All tab), message, type,
// time and the job or estimate it belongs to. A pending one has a menu: edit, reschedule, cancel, delete.
class ReminderCard : public QFrame {
public:
    struct Handlers {
        std::function<void(const DeadlineReminder&)> tap;
        std::function<void(const DeadlineReminder&, const QString& action)> action;
    };
    ReminderCard(DeadlineReminder reminder, bool showStatus, Handlers handlers, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menu_; }
    void openMenu(const QPoint& globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    DeadlineReminder reminder_;
    Handlers handlers_;
    QToolButton* menu_ = nullptr;
};

}  // namespace hm
