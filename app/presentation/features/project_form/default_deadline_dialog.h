#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

#include "data/models/auth_company.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// How the dialog reaches the session and the backend; tests give their own.
struct DefaultDeadlineServices {
    std::function<std::optional<AuthCompany>()> company;
    // Stores the company's default (none: new jobs get no deadline) and puts the answer into the session.
    std::function<QCoro::Task<void>(AuthCompany, std::optional<int>)> save;

    void fillDefaults(state::ProviderContainer& container);
};

// Edits how many days after its creation a new job's deadline falls by default, or that new jobs get none.
class DefaultDeadlineDialog : public QDialog {
public:
    static const QList<int>& presets();

    explicit DefaultDeadlineDialog(DefaultDeadlineServices services, QWidget* parent = nullptr);

    // True after a save, false after Cancel, none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, DefaultDeadlineServices services);

    int selectedPresetIndex() const { return selectedPreset_; }
    bool noDeadline() const;
    QLineEdit* daysField() const { return days_; }
    QCheckBox* noDeadlineSwitch() const { return noDeadline_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QList<QPushButton*> presetChips() const { return chips_; }
    void selectPreset(int days);
    QCoro::Task<void> save();

    static constexpr int kCancelled = 2;

private:
    void onDaysEdited(const QString& text);
    void refresh();
    void setSaving(bool saving);

    DefaultDeadlineServices services_;
    int selectedPreset_ = -1;
    bool saving_ = false;
    QCheckBox* noDeadline_ = nullptr;
    QWidget* noDeadlineHint_ = nullptr;
    QWidget* daysArea_ = nullptr;
    QLineEdit* days_ = nullptr;
    QList<QPushButton*> chips_;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace hm
