#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// Every calendar of every connected Google account with a check box; "Save" sends each account's choice
// and closes, a failure keeps the dialog open with the user's ticks. The ticks start from the shown
// calendars the first time the accounts arrive and are kept when the accounts load again.
class GoogleCalendarSelectorDialog : public QDialog {
public:
    GoogleCalendarSelectorDialog(state::ProviderContainer& container, QWidget* parent);

    // Opens the dialog modally over `context`; it deletes itself when closed.
    static GoogleCalendarSelectorDialog* open(QWidget* context, state::ProviderContainer& container);

    const QSet<QString>& chosen() const { return chosen_; }
    QPushButton* saveButton() const { return save_; }

private:
    void redraw();
    void save();

    state::ProviderContainer& container_;
    QSet<QString> chosen_;
    bool seeded_ = false;
    bool saving_ = false;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    QPushButton* save_;
    state::Watcher* watcher_;
};

}  // namespace hm
