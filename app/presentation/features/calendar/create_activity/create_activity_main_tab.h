#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

class AddressAutocompleteField;
class ActivityAreaPhasePicker;
class ProjectSelectorField;
struct CreateActivityForm;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The main activity's tab of the create-activity dialog: type, job, date and time (or "schedule later"),
// duration, address, notes, participants, the Google sync choice and the company's calendar warnings.
// Every field writes the dialog's form at once; nothing is sent from here.
class CreateActivityMainTab : public QWidget {
    Q_OBJECT
public:
    CreateActivityMainTab(state::ProviderContainer& container, CreateActivityForm& form, bool wide,
                          std::function<void()> typeChanged, QWidget* parent = nullptr);

    // After the drafts changed: the schedule-later row is offered only while there are none.
    void refresh();
    QStringList shownWarnings() const { return warnings_; }
    QCheckBox* scheduleLaterBox() const { return scheduleLater_; }
    QPlainTextEdit* notesField() const { return notes_; }
    AddressAutocompleteField* addressField() const { return address_; }

private:
    QWidget* typeGroup();
    QWidget* projectGroup();
    QWidget* areaGroup();
    void rebuildAreas();
    QWidget* dateTimeGroup();
    QWidget* durationGroup();
    QWidget* addressNotesGroup();
    QWidget* participantsGroup();
    QWidget* warningsBox();
    void watchWarningInputs();
    void refreshWarnings();
    void refreshAddressHint();
    void projectPicked(const QString& id, const QString& label, const QString& address);

    state::ProviderContainer& container_;
    CreateActivityForm& form_;
    std::function<void()> typeChanged_;
    QVBoxLayout* areaHost_ = nullptr;
    ActivityAreaPhasePicker* areas_ = nullptr;
    QWidget* scheduleLaterRow_ = nullptr;
    QCheckBox* scheduleLater_ = nullptr;
    QWidget* dateRow_ = nullptr;
    QPushButton* dateBox_ = nullptr;
    QWidget* timeRow_ = nullptr;
    QLabel* addressHint_ = nullptr;
    AddressAutocompleteField* address_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QWidget* warningsBox_ = nullptr;
    QLabel* warningsText_ = nullptr;
    QStringList warnings_;
    QString projectAddress_;
    state::Watcher* warningWatcher_ = nullptr;
};

}  // namespace hm
