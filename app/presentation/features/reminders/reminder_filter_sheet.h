#pragma once

#include <QDialog>
#include <QList>

#include "data/state/crm/reminders_state.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

// The reminders' filters, edited on a working copy: "Clear" empties the copy, only "Apply Filters" hands
// it back (accepted); closing otherwise changes nothing.
class ReminderFilterSheet : public QDialog {
public:
    ReminderFilterSheet(RemindersKey current, QWidget* parent = nullptr);

    const RemindersKey& working() const { return working_; }
    // Chooses a chip of "status" or "type": the value, or "" for "All"; the chosen one again empties it.
    void choose(bool status, const QString& value);
    void clear();

private:
    QWidget* chipRow(bool status);
    void refreshChips();

    RemindersKey working_;
    QList<std::tuple<bool, QString, QPushButton*>> chips_;
};

}  // namespace hm
