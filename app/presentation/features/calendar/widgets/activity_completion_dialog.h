#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/services/image_picker_service.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/features/calendar/widgets/activity_completion_flow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;
class QCheckBox;

namespace hm {

namespace state {
class ProviderContainer;
}

// The last question of completing a visit: did it go well? "Yes" may move the job to another stage;
// pending issues create a follow-up task, optionally with a return visit and a paperwork step, before the
// dialog closes with the task's id.
class PickedPhotoStrip;

class ActivityCompletionDialog : public QDialog {
    Q_OBJECT
public:
    // The pictures the follow-up carries; tests give their own.
    using PhotoPicker = std::function<QCoro::Task<std::vector<PickedImage>>(QWidget*)>;
    static void setPhotoPicker(PhotoPicker picker);

    ActivityCompletionDialog(state::ProviderContainer& container, ScheduledActivity activity,
                             bool stagePrompt, QWidget* parent = nullptr);

    const std::optional<ActivityCompletionResult>& result() const { return result_; }
    int step() const { return step_; }

    // The form's controls, for those who drive it.
    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* problemField() const { return problem_; }
    QComboBox* stageField() const { return stageBox_; }
    void setAssignees(QStringList userIds);
    void setReturnVisit(bool on);
    void setReturnDate(QDate date) {
        returnDate_ = date;
        refreshReturnVisit();
    }
    void setPaperwork(bool on);
    void setDueDate(std::optional<QDate> date);
    void setPriority(const QString& priority);
    void addPhotos(std::vector<PickedImage> photos);
    void chooseAllGood(bool allGood);
    void back();
    QCoro::Task<> confirm();
    std::optional<QDate> returnDate() const { return returnDate_; }
    QStringList assignees() const { return assignees_; }

private:
    void buildAsk();
    void buildStage();
    void buildFollowUp();
    void showStep();
    void refreshReturnVisit();
    void refreshPriority();
    void setSubmitting(bool on);
    std::optional<QString> currentStageSlug() const;
    void confirmAllGood();
    QCoro::Task<> submitFollowUp();
    QCoro::Task<> createReturnVisit(QString taskTitle);
    QCoro::Task<> pickPhotos();

    state::ProviderContainer& container_;
    ScheduledActivity activity_;
    bool stagePrompt_;
    int step_ = 0;
    std::optional<bool> allGood_;
    std::optional<ActivityCompletionResult> result_;
    bool submitting_ = false;
    QStringList assignees_;
    std::optional<QDate> dueDate_;
    QString priority_ = QStringLiteral("medium");
    std::optional<QString> chosenStage_;
    bool returnVisit_ = false;
    std::optional<QDate> returnDate_;
    bool paperwork_ = false;
    // A task created by an earlier Confirm and how many of the photos reached it, so a second Confirm after
    // a failed upload neither creates another task nor sends a photo twice.
    std::optional<QString> createdTaskId_;
    std::size_t photosSent_ = 0;

    QLabel* icon_ = nullptr;
    QLabel* heading_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* stagePage_ = nullptr;
    QComboBox* stageBox_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleError_ = nullptr;
    QPlainTextEdit* problem_ = nullptr;
    QLabel* problemError_ = nullptr;
    QWidget* chipsBox_ = nullptr;
    QPushButton* dueButton_ = nullptr;
    QHBoxLayout* priorityRow_ = nullptr;
    QLabel* photoCount_ = nullptr;
    PickedPhotoStrip* photoStrip_ = nullptr;
    QCheckBox* returnSwitch_ = nullptr;
    QWidget* returnBox_ = nullptr;
    QPushButton* returnDateButton_ = nullptr;
    QCheckBox* paperworkSwitch_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QPushButton* photoButton_ = nullptr;
};

// None when cancelled. An outside click does not close it.
QCoro::Task<std::optional<ActivityCompletionResult>> showActivityCompletionDialog(
    QWidget* view, state::ProviderContainer& container, ScheduledActivity activity, bool stagePrompt);

}  // namespace hm
