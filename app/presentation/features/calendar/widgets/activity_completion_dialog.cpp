#include "presentation/features/calendar/widgets/activity_completion_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/time/clock.h"
#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/team_member.h"
#include "data/repositories/calendar_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/task_repository.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/widgets/follow_up_requests.h"
#include "presentation/features/calendar/widgets/picked_photo_strip.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

ActivityCompletionDialog::PhotoPicker& completionPhotoPicker() {
    static ActivityCompletionDialog::PhotoPicker picker;
    return picker;
}

QDate completionToday() {
    return Clock::instance().now().toLocalTime().date();
}

struct CompletionPriorityLook {
    const char* key;
    char16_t icon;
    QRgb color;
};

constexpr CompletionPriorityLook kCompletionPriorities[] = {
    {"low", 0xe5db, 0xFF9E9E9E},     // arrow_downward
    {"medium", 0xe15b, 0xFF2196F3},  // remove
    {"high", 0xe5d8, 0xFFFF9800},    // arrow_upward
    {"urgent", 0xe645, 0xFFBF2E28},  // priority_high
};

QString completionPriorityLabel(const QString& key) {
    if (key == u"low") return uiText(&L::low, "Low");
    if (key == u"high") return uiText(&L::high, "High");
    if (key == u"urgent") return uiText(&L::urgent, "Urgent");
    return uiText(&L::projectPriorityMedium, "Medium");
}

QLabel* completionErrorLabel(QWidget* parent) {
    auto* label = new QLabel(uiText(&L::fieldRequired, "This field is required"), parent);
    styleLabel(label, TextRole::bodySmall, QColor::fromRgb(HmFixed::kDanger));
    label->hide();
    return label;
}

}  // namespace

void ActivityCompletionDialog::setPhotoPicker(PhotoPicker picker) {
    completionPhotoPicker() = std::move(picker);
}

ActivityCompletionDialog::ActivityCompletionDialog(state::ProviderContainer& container,
                                                   ScheduledActivity activity, bool stagePrompt,
                                                   QWidget* parent)
    : QDialog(parent), container_(container), activity_(std::move(activity)), stagePrompt_(stagePrompt) {
    setObjectName(QStringLiteral("activityCompletionDialog"));
    setMinimumWidth(420);
    setMaximumWidth(560);
    if (activity_.project && activity_.project->salespersonId && !activity_.project->salespersonId->isEmpty())
        assignees_ << *activity_.project->salespersonId;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    icon_ = new QLabel(this);
    icon_->setAlignment(Qt::AlignCenter);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("completionHeading"));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    styleLabel(heading_, TextRole::titleLarge);
    column->addWidget(icon_);
    column->addWidget(heading_);
    pages_ = new QStackedWidget(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(pages_);
    scroll->setMinimumHeight(180);
    column->addWidget(scroll, 1);
    buildAsk();
    buildStage();
    buildFollowUp();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("completionCancelButton"));
    cancelButton_->setProperty("hmVariant", QStringLiteral("text"));
    backButton_ = new QPushButton(uiText(&L::back, "Back"), this);
    backButton_->setObjectName(QStringLiteral("completionBackButton"));
    backButton_->setProperty("hmVariant", QStringLiteral("text"));
    confirmButton_ =
        new QPushButton(glyphIcon(Glyph::check, 16, Qt::white), uiText(&L::confirm, "Confirm"), this);
    confirmButton_->setObjectName(QStringLiteral("completionConfirmButton"));
    buttons->addWidget(cancelButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(confirmButton_);
    column->addLayout(buttons);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(backButton_, &QPushButton::clicked, this, &ActivityCompletionDialog::back);
    connect(confirmButton_, &QPushButton::clicked, this, [this] { confirm(); });
    showStep();
}

void ActivityCompletionDialog::buildAsk() {
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    auto* prompt = new QLabel(uiText(&L::activityCompletionPrompt,
                                     "Tell us how the activity went so we can keep your job on track."),
                              page);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    styleLabel(prompt, TextRole::bodyMedium);
    column->addWidget(prompt);
    auto* yes = new QPushButton(glyphIcon(Glyph::thumbUp, 18, Qt::white),
                                uiText(&L::yesAllGood, "Yes, all good"), page);
    yes->setObjectName(QStringLiteral("completionAllGoodButton"));
    auto* issues = new QPushButton(glyphIcon(Glyph::warningAmber, 18, QColor::fromRgb(HmFixed::kDanger)),
                                   uiText(&L::hadPendingIssues, "Had pending issues"), page);
    issues->setObjectName(QStringLiteral("completionIssuesButton"));
    issues->setProperty("hmVariant", QStringLiteral("outlinedDanger"));
    column->addWidget(yes);
    column->addWidget(issues);
    column->addStretch(1);
    connect(yes, &QPushButton::clicked, this, [this] { chooseAllGood(true); });
    connect(issues, &QPushButton::clicked, this, [this] { chooseAllGood(false); });
    pages_->addWidget(page);
}

void ActivityCompletionDialog::buildStage() {
    stagePage_ = new QWidget(pages_);
    auto* column = new QVBoxLayout(stagePage_);
    column->setSpacing(8);
    pages_->addWidget(stagePage_);
    if (!activity_.projectId) {
        auto* none = new QLabel(
            uiText(&L::activityCompletionNoProject, "This activity is not linked to a job."), stagePage_);
        none->setWordWrap(true);
        column->addWidget(none);
        column->addStretch(1);
        return;
    }
    auto* status = new QLabel(stagePage_);
    status->setObjectName(QStringLiteral("stageStatus"));
    status->setWordWrap(true);
    column->addWidget(status);
    stageBox_ = new QComboBox(stagePage_);
    stageBox_->setObjectName(QStringLiteral("stageField"));
    stageBox_->setAccessibleName(uiText(&L::projectStage, "Job stage"));
    stageBox_->hide();
    column->addWidget(stageBox_);
    column->addStretch(1);
    connect(stageBox_, &QComboBox::activated, this,
            [this](int index) { chosenStage_ = stageBox_->itemData(index).toString(); });
    auto bar = new QProgressBar(stagePage_);
    bar->setRange(0, 0);
    bar->setMaximumHeight(4);
    bar->setTextVisible(false);
    column->insertWidget(0, bar);
    [](QPointer<ActivityCompletionDialog> self, state::ProviderContainer* container, QLabel* status,
       QProgressBar* bar) -> QCoro::Task<> {
        std::optional<QList<KanbanStage>> stages;
        QString failure;
        try {
            auto load = state::loadedValue(*container, kanbanStagesListProvider);
            stages = co_await std::move(load);
        } catch (...) {
            failure = friendlyErrorMessage(std::current_exception());
        }
        if (!self) co_return;
        bar->hide();
        if (!stages) {
            status->setText(QStringLiteral("Error: ") + failure);
            co_return;
        }
        status->setText(uiText(&L::changeProjectStageHelp, "Optionally move the job to a new stage."));
        const std::optional<QString> current = self->currentStageSlug();
        auto add = [self](const KanbanStage& stage) { self->stageBox_->addItem(stage.name, stage.slug); };
        if (current) {
            for (const KanbanStage& stage : *stages)
                if (stage.slug == *current) {
                    add(stage);
                    break;
                }
        }
        for (const KanbanStage& stage : *stages)
            if (stage.isActive && (!current || stage.slug != *current)) add(stage);
        const QString shown = self->chosenStage_.value_or(current.value_or(QString()));
        self->stageBox_->setCurrentIndex(self->stageBox_->findData(shown));
        self->stageBox_->show();
    }(this, &container_, status, bar);
}

void ActivityCompletionDialog::buildFollowUp() {
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(6);
    auto fieldLabel = [page](const QString& text) {
        auto* label = new QLabel(text, page);
        styleLabel(label, TextRole::labelLarge);
        return label;
    };
    column->addWidget(fieldLabel(uiText(&L::followUpTaskTitle, "Follow-up title")));
    title_ = new QLineEdit(QStringLiteral("Follow-up: ") + activity_.typeKeyOrName(), page);
    title_->setObjectName(QStringLiteral("followUpTitleField"));
    column->addWidget(title_);
    titleError_ = completionErrorLabel(page);
    column->addWidget(titleError_);
    column->addWidget(fieldLabel(uiText(&L::followUpProblemLabel, "What was the problem?")));
    problem_ = new QPlainTextEdit(page);
    problem_->setObjectName(QStringLiteral("followUpProblemField"));
    problem_->setPlaceholderText(
        uiText(&L::followUpProblemHint, "Whoever gets this needs to understand it without calling you"));
    problem_->setFixedHeight(problem_->fontMetrics().lineSpacing() * 3 + 16);
    problem_->setTabChangesFocus(true);
    column->addWidget(problem_);
    problemError_ = completionErrorLabel(page);
    column->addWidget(problemError_);
    column->addWidget(fieldLabel(uiText(&L::assignTo, "Assign to")));
    chipsBox_ = new QWidget(page);
    chipsBox_->setObjectName(QStringLiteral("assigneeChips"));
    auto* chips = new WrapLayout(chipsBox_, 6, 6);
    column->addWidget(chipsBox_);
    const std::optional<QString> companyId = container_.read(currentCompanyIdProvider);
    if (companyId) {
        auto* bar = new QProgressBar(chipsBox_);
        bar->setRange(0, 0);
        bar->setMaximumHeight(4);
        bar->setTextVisible(false);
        chips->addWidget(bar);
        [](QPointer<ActivityCompletionDialog> self, state::ProviderContainer* container, QString company,
           WrapLayout* chips, QProgressBar* bar) -> QCoro::Task<> {
            std::optional<QList<TeamMember>> members;
            QString failure;
            try {
                auto load = state::loadedValue(*container, teamMembersProvider(company));
                members = co_await std::move(load);
            } catch (...) {
                failure = friendlyErrorMessage(std::current_exception());
            }
            if (!self) co_return;
            bar->deleteLater();
            if (!members) {
                chips->addWidget(new QLabel(QStringLiteral("Error: ") + failure, self->chipsBox_));
                co_return;
            }
            for (const TeamMember& member : *members) {
                const QString name = member.user ? member.user->name : QString();
                auto* chip =
                    new QPushButton(name.isEmpty() ? QStringLiteral("\u2014") : name, self->chipsBox_);
                chip->setProperty("hmVariant", QStringLiteral("chip"));
                chip->setCheckable(true);
                chip->setChecked(self->assignees_.contains(member.userId));
                const QString userId = member.userId;
                QObject::connect(chip, &QPushButton::toggled, self, [self, userId](bool on) {
                    if (on && !self->assignees_.contains(userId)) self->assignees_ << userId;
                    if (!on) self->assignees_.removeAll(userId);
                });
                chips->addWidget(chip);
            }
        }(this, &container_, *companyId, chips, bar);
    }
    dueButton_ = new QPushButton(glyphIcon(Glyph::calendar, 18, hmColors(this)[u"primary"]), QString(), page);
    dueButton_->setObjectName(QStringLiteral("followUpDueButton"));
    dueButton_->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(dueButton_, &QPushButton::clicked, this, [this] {
        const QDate today = completionToday();
        const std::optional<QDate> picked = DateRangeField::calendarPicker(
            this, dueDate_.value_or(today.addDays(1)), today, today.addDays(730));
        if (picked) setDueDate(picked);
    });
    column->addWidget(dueButton_);
    setDueDate(std::nullopt);
    column->addWidget(fieldLabel(uiText(&L::priority, "Priority")));
    priorityRow_ = new QHBoxLayout;
    priorityRow_->setSpacing(6);
    for (const CompletionPriorityLook& look : kCompletionPriorities) {
        const QString key = QString::fromLatin1(look.key);
        auto* chip = new QPushButton(completionPriorityLabel(key), page);
        chip->setObjectName(QStringLiteral("priority_") + key);
        connect(chip, &QPushButton::clicked, this, [this, key] { setPriority(key); });
        priorityRow_->addWidget(chip);
    }
    priorityRow_->addStretch(1);
    column->addLayout(priorityRow_);
    refreshPriority();
    auto* photoRow = new QHBoxLayout;
    photoButton_ = new QPushButton(glyphIcon(Glyph::cameraAlt, 18, hmColors(this)[u"primary"]),
                                   uiText(&L::attachPhotos, "Attach photos"), page);
    photoButton_->setProperty("hmVariant", QStringLiteral("text"));
    photoButton_->setObjectName(QStringLiteral("followUpPhotosButton"));
    connect(photoButton_, &QPushButton::clicked, this, [this] { pickPhotos(); });
    photoCount_ = new QLabel(page);
    photoRow->addWidget(photoButton_);
    photoRow->addWidget(photoCount_);
    photoRow->addStretch(1);
    column->addLayout(photoRow);
    photoStrip_ = new PickedPhotoStrip(page);
    column->addWidget(photoStrip_);
    connect(photoStrip_, &PickedPhotoStrip::changed, this, [this] {
        const std::size_t count = photoStrip_->photos().size();
        photoCount_->setText(count == 0 ? QString() : QString::number(count));
    });
    connect(photoStrip_, &PickedPhotoStrip::removed, this, [this](int index) {
        if (std::size_t(index) < photosSent_) --photosSent_;
    });
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    returnSwitch_ = new QCheckBox(uiText(&L::scheduleReturnVisit, "Schedule the return visit"), page);
    returnSwitch_->setObjectName(QStringLiteral("returnVisitSwitch"));
    column->addWidget(returnSwitch_);
    auto* returnHint =
        new QLabel(uiText(&L::scheduleReturnVisitHint,
                          "Creates the return activity with the crew and the date already on it."),
                   page);
    returnHint->setWordWrap(true);
    styleLabel(returnHint, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(returnHint);
    returnBox_ = new QWidget(page);
    auto* returnColumn = new QVBoxLayout(returnBox_);
    returnColumn->setContentsMargins(0, 0, 0, 0);
    returnDateButton_ =
        new QPushButton(glyphIcon(Glyph::eventRepeat, 18, hmColors(this)[u"primary"]), QString(), returnBox_);
    returnDateButton_->setObjectName(QStringLiteral("returnVisitDateButton"));
    returnDateButton_->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(returnDateButton_, &QPushButton::clicked, this, [this] {
        const QDate today = completionToday();
        const std::optional<QDate> picked = DateRangeField::calendarPicker(
            this, returnDate_.value_or(nextWorkdayAfter(today)), today, today.addDays(365));
        if (picked) setReturnDate(*picked);
    });
    returnColumn->addWidget(returnDateButton_);
    paperworkSwitch_ = new QCheckBox(
        uiText(&L::requestPaperworkRelease, "Ask for the paperwork of what has to be redone"), returnBox_);
    paperworkSwitch_->setObjectName(QStringLiteral("paperworkSwitch"));
    returnColumn->addWidget(paperworkSwitch_);
    auto* paperworkHint =
        new QLabel(uiText(&L::requestPaperworkReleaseHint,
                          "Opens the release step for the salesperson, carrying the issue description."),
                   returnBox_);
    paperworkHint->setWordWrap(true);
    styleLabel(paperworkHint, TextRole::bodySmall, hmColors(this)[u"muted"]);
    returnColumn->addWidget(paperworkHint);
    column->addWidget(returnBox_);
    connect(returnSwitch_, &QCheckBox::toggled, this, &ActivityCompletionDialog::setReturnVisit);
    connect(paperworkSwitch_, &QCheckBox::toggled, this, [this](bool on) { paperwork_ = on; });
    refreshReturnVisit();
    column->addStretch(1);
    pages_->addWidget(page);
}

void ActivityCompletionDialog::showStep() {
    if (step_ == 0) {
        icon_->setPixmap(glyphPixmap(Glyph::checkCircleOutline, 32, hmColors(this)[u"primary"]));
        heading_->setText(uiText(&L::didEverythingGoWell, "Did everything go well?"));
        pages_->setCurrentIndex(0);
    } else if (allGood_.value_or(false)) {
        icon_->setPixmap(glyphPixmap(Glyph::swap, 32, hmColors(this)[u"primary"]));
        heading_->setText(uiText(&L::changeProjectStage, "Change job stage"));
        pages_->setCurrentIndex(1);
    } else {
        icon_->setPixmap(glyphPixmap(Glyph::assignmentLate, 32, QColor::fromRgb(HmFixed::kDanger)));
        heading_->setText(uiText(&L::createFollowUpTask, "Create follow-up task"));
        pages_->setCurrentIndex(2);
    }
    setWindowTitle(heading_->text());
    cancelButton_->setVisible(step_ == 0);
    backButton_->setVisible(step_ == 1);
    confirmButton_->setVisible(step_ == 1);
}

void ActivityCompletionDialog::chooseAllGood(bool allGood) {
    if (allGood && !stagePrompt_) {
        result_ = ActivityCompletionResult{};
        accept();
        return;
    }
    allGood_ = allGood;
    step_ = 1;
    showStep();
}

void ActivityCompletionDialog::back() {
    if (submitting_) return;
    step_ = 0;
    allGood_.reset();
    showStep();
}

void ActivityCompletionDialog::setAssignees(QStringList userIds) {
    assignees_ = std::move(userIds);
}

void ActivityCompletionDialog::setReturnVisit(bool on) {
    returnVisit_ = on;
    if (on && !returnDate_) returnDate_ = nextWorkdayAfter(completionToday());
    if (returnSwitch_ && returnSwitch_->isChecked() != on) returnSwitch_->setChecked(on);
    refreshReturnVisit();
}

void ActivityCompletionDialog::setPaperwork(bool on) {
    paperwork_ = on;
    if (paperworkSwitch_) paperworkSwitch_->setChecked(on);
}

void ActivityCompletionDialog::refreshReturnVisit() {
    if (!returnBox_) return;
    returnBox_->setVisible(returnVisit_);
    const QDate date = returnDate_.value_or(nextWorkdayAfter(completionToday()));
    returnDateButton_->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void ActivityCompletionDialog::setDueDate(std::optional<QDate> date) {
    dueDate_ = date;
    dueButton_->setText(dueDate_ ? dueDate_->toString(QStringLiteral("yyyy-MM-dd"))
                                 : uiText(&L::dueDateLabel, "Due Date"));
}

void ActivityCompletionDialog::setPriority(const QString& priority) {
    priority_ = priority;
    refreshPriority();
}

void ActivityCompletionDialog::refreshPriority() {
    const HmColors& colors = hmColors(this);
    for (int i = 0; i < priorityRow_->count(); ++i) {
        auto* chip = qobject_cast<QPushButton*>(priorityRow_->itemAt(i)->widget());
        if (!chip) continue;
        const CompletionPriorityLook& look = kCompletionPriorities[i];
        const bool selected = priority_ == QLatin1String(look.key);
        const QColor tone = selected ? QColor::fromRgb(look.color) : colors[u"muted"];
        chip->setIcon(glyphIcon(look.icon, 16, tone));
        QColor fill = QColor::fromRgb(look.color);
        fill.setAlphaF(0.15);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; font-weight: %2; background: %3; border: 1px solid %4;"
                           " border-radius: 8px; padding: 4px 10px; }")
                .arg(tone.name(), selected ? QStringLiteral("600") : QStringLiteral("400"),
                     selected ? fill.name(QColor::HexArgb) : QStringLiteral("transparent"),
                     selected ? tone.name() : colors[u"line"].name()));
    }
}

void ActivityCompletionDialog::addPhotos(std::vector<PickedImage> photos) {
    photoStrip_->add(std::move(photos));
}

QCoro::Task<> ActivityCompletionDialog::pickPhotos() {
    QPointer<ActivityCompletionDialog> self(this);
    std::vector<PickedImage> picked;
    if (completionPhotoPicker()) {
        auto pick = completionPhotoPicker()(this);
        picked = co_await std::move(pick);
    } else {
        auto pick = appImagePickerService().pickMultipleImages(10);
        picked = co_await std::move(pick);
    }
    if (!self || picked.empty()) co_return;
    addPhotos(std::move(picked));
}

void ActivityCompletionDialog::setSubmitting(bool on) {
    submitting_ = on;
    backButton_->setEnabled(!on);
    cancelButton_->setEnabled(!on);
    confirmButton_->setEnabled(!on);
    photoButton_->setEnabled(!on);
    confirmButton_->setText(on ? QStringLiteral("\u2026") : uiText(&L::confirm, "Confirm"));
    photoStrip_->setLocked(on);
}

std::optional<QString> ActivityCompletionDialog::currentStageSlug() const {
    if (!activity_.project) return std::nullopt;
    if (activity_.project->kanbanStage && !activity_.project->kanbanStage->slug.isEmpty())
        return activity_.project->kanbanStage->slug;
    return enumJsonText(activity_.project->stage);
}

void ActivityCompletionDialog::confirmAllGood() {
    ActivityCompletionResult result;
    if (activity_.projectId) {
        const std::optional<QString> current = currentStageSlug();
        std::optional<QString> stage = chosenStage_ ? chosenStage_ : current;
        if (stage && current && *stage == *current) stage.reset();
        result.projectStage = stage;
    }
    result_ = result;
    accept();
}

QCoro::Task<> ActivityCompletionDialog::confirm() {
    if (submitting_ || step_ != 1) co_return;
    if (allGood_.value_or(false)) {
        confirmAllGood();
        co_return;
    }
    auto submit = submitFollowUp();
    co_await std::move(submit);
}

QCoro::Task<> ActivityCompletionDialog::submitFollowUp() {
    const bool titleMissing = title_->text().trimmed().isEmpty();
    const bool problemMissing = problem_->toPlainText().trimmed().isEmpty();
    titleError_->setVisible(titleMissing);
    problemError_->setVisible(problemMissing);
    if (titleMissing || problemMissing) co_return;
    QPointer<ActivityCompletionDialog> self(this);
    setSubmitting(true);
    std::exception_ptr failure;
    const QString taskTitle = title_->text().trimmed();
    try {
        const std::shared_ptr<TaskRepository> tasks = container_.read(taskRepositoryProvider());
        if (!createdTaskId_) {
            const FollowUpForm form{taskTitle, problem_->toPlainText(), assignees_, dueDate_, priority_};
            auto create = tasks->createTask(followUpTaskBody(activity_, form));
            const Task task = co_await std::move(create);
            if (!self) co_return;
            createdTaskId_ = task.id;
        }
        const std::vector<PickedImage>& photos = photoStrip_->photos();
        if (photosSent_ < photos.size()) {
            std::vector<MultipartBody::File> files;
            for (std::size_t i = photosSent_; i < photos.size(); ++i) {
                MultipartBody::File file;
                // Only the file's own name travels, never a folder of the device.
                file.filename = QFileInfo(photos[i].name).fileName();
                file.contentType = "image/jpeg";
                file.data = photos[i].bytes;
                files.push_back(std::move(file));
            }
            const std::size_t sending = photos.size();
            auto upload = tasks->uploadPhotos(*createdTaskId_, std::move(files));
            co_await std::move(upload);
            if (!self) co_return;
            photosSent_ = sending;
        }
        auto visit = createReturnVisit(taskTitle);
        co_await std::move(visit);
        if (!self) co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSubmitting(false);
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    result_ = ActivityCompletionResult{createdTaskId_, std::nullopt};
    accept();
}

QCoro::Task<> ActivityCompletionDialog::createReturnVisit(QString taskTitle) {
    if (!returnVisit_ || !activity_.projectId || activity_.projectId->isEmpty()) co_return;
    QPointer<ActivityCompletionDialog> self(this);
    const QString projectId = *activity_.projectId;
    const QDate date = returnDate_.value_or(nextWorkdayAfter(completionToday()));
    const QString notes = problem_->toPlainText().trimmed();
    const std::shared_ptr<CalendarRepository> calendar = container_.read(calendarRepositoryProvider());
    try {
        auto visit = calendar->createActivity(returnVisitBody(projectId, date, notes, assignees_));
        co_await std::move(visit);
        if (paperwork_) {
            auto release = calendar->createActivity(
                paperworkReleaseBody(projectId, paperworkDateFor(date, completionToday()), taskTitle, notes));
            co_await std::move(release);
        }
    } catch (...) {
        debugPrint(QStringLiteral("[RETURN VISIT] failed: ") +
                   friendlyErrorMessage(std::current_exception()));
        if (self)
            SnackBarHelper::showWarning(self, uiText(&L::returnVisitFailed,
                                                     "The task was created, but I could not schedule the "
                                                     "return visit. Please add the date by hand."));
        co_return;
    }
    invalidateActivityViews(container_);
}

QCoro::Task<std::optional<ActivityCompletionResult>> showActivityCompletionDialog(
    QWidget* view, state::ProviderContainer& container, ScheduledActivity activity, bool stagePrompt) {
    auto* dialog = new ActivityCompletionDialog(container, std::move(activity), stagePrompt,
                                                view ? view->window() : nullptr);
    auto answer = std::make_shared<std::optional<ActivityCompletionResult>>();
    QObject::connect(dialog, &QDialog::finished, dialog, [answer, dialog] { *answer = dialog->result(); });
    auto shown = runDialog(dialog);
    co_await std::move(shown);
    co_return *answer;
}

}  // namespace hm
