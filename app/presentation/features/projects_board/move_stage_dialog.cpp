#include "presentation/features/projects_board/move_stage_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/crm/stage_preview_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/move_stage_email_section.h"
#include "presentation/features/projects_board/notification_preview_dialog.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QDate moveDialogToday() {
    return Clock::instance().now().toLocalTime().date();
}

QLabel* moveDialogText(const QString& text, TextRole role, const QColor& color, QWidget* parent,
                       int weight = 0) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    styleLabel(label, role, color, weight);
    return label;
}

}  // namespace

MoveStageDialogHooks MoveStageDialogHooks::shell(state::ProviderContainer& container) {
    MoveStageDialogHooks hooks;
    hooks.mayEditCompany = [&container] {
        const signin::AuthState auth = container.read(authProvider);
        return auth.user && auth.user->company && auth.user->company->canEditCompany();
    };
    hooks.saveDefaults = [&container](QString stageId, std::vector<JsonValue> actions) {
        return container.notifier(kanbanStagesProvider)
            ->updateStageAutoActions(std::move(stageId), std::move(actions));
    };
    hooks.showMessage = [](QWidget* context, const QString& message) {
        SnackBarHelper::show(context, message);
    };
    hooks.push = [](const QString& location) {
        if (shellTargetRouter().push) shellTargetRouter().push(location);
    };
    hooks.pushThen = [](const QString& location, std::function<void()> onClosed) {
        if (shellTargetRouter().pushThen) shellTargetRouter().pushThen(location, std::move(onClosed));
    };
    hooks.showNotificationPreview = [&container](QWidget* parent, NotificationPreviewKey key) {
        auto* dialog = new NotificationPreviewDialog(container, std::move(key), parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    return hooks;
}

QCoro::Task<std::optional<StageAutomationOptions>> MoveStageDialog::ask(QWidget* parent,
                                                                        state::ProviderContainer& container,
                                                                        MoveStageRequest request) {
    const QPointer<MoveStageDialog> dialog =
        new MoveStageDialog(container, std::move(request), MoveStageDialogHooks::shell(container), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog) co_return std::nullopt;
    co_return dialog->chosenOptions();
}

MoveStageDialog::MoveStageDialog(state::ProviderContainer& container, MoveStageRequest request,
                                 MoveStageDialogHooks hooks, QWidget* parent)
    : QDialog(parent), container_(container), request_(std::move(request)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("MoveStageDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QString stageName = kanbanStageDisplayName(request_.stage);
    setWindowTitle(t.moveToStage(stageName));
    setModal(true);
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1280, 800);
    // The window the dialog opens over is the space the user sees; without one, the screen.
    const int roomWidth = parent ? parent->window()->width() : available.width();
    const bool wide = roomWidth >= kWideFrom;
    setMinimumWidth(wide ? 560 : 420);
    setMaximumHeight(int(available.height() * 0.85));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(
        getIconFromName(request_.stage.icon(), 22, QColor::fromRgba(request_.stage.color())).pixmap(22, 22));
    titleRow->addWidget(icon);
    titleRow->addWidget(
        moveDialogText(t.moveToStage(stageName), TextRole::titleMedium, colors[u"ink"], this, 600), 1);
    outer->addLayout(titleRow);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(10);
    body_->addWidget(
        moveDialogText(t.moveToStageConfirmation(stageName), TextRole::bodyMedium, colors[u"ink"], content));
    InfoBannerOptions banner;
    banner.title = t.whatHappensNext();
    banner.message = t.moveStageExplanation();
    body_->addWidget(new InfoBanner(banner, content));
    if (request_.reservedPiecesCount > 0) {
        InfoBannerOptions pieces;
        pieces.type = InfoBannerType::warning;
        pieces.icon = Glyph::inventory;
        pieces.message = t.reservedPiecesMoveToCancelledWarning(int(request_.reservedPiecesCount), stageName);
        auto* alert = new InfoBanner(pieces, content);
        alert->setObjectName(QStringLiteral("reservedPiecesAlert"));
        body_->addWidget(alert);
    }
    auto* header = new QHBoxLayout;
    auto* toggle = new QToolButton(content);
    toggle->setObjectName(QStringLiteral("automaticActionsToggle"));
    toggle->setText(t.automaticActions());
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    toggle->setIcon(glyphIcon(0xe5ce, 20, colors[u"muted"]));  // expand_less
    connect(toggle, &QToolButton::clicked, this, [this, toggle] {
        showAutomation_ = !showAutomation_;
        toggle->setIcon(glyphIcon(showAutomation_ ? 0xe5ce : 0xe5cf, 20, hmColors(this)[u"muted"]));
        rebuild();
    });
    header->addWidget(toggle);
    header->addStretch(1);
    auto* settings = new QToolButton(content);
    settings->setAutoRaise(true);
    settings->setToolTip(t.settings());
    settings->setIcon(glyphIcon(0xe8b8, 20, colors[u"muted"]));  // settings
    connect(settings, &QToolButton::clicked, this, [this] {
        reject();
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/kanban-workflow-designer"));
    });
    header->addWidget(settings);
    body_->addLayout(header);
    body_->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), this);
    cancel->setObjectName(QStringLiteral("moveStageCancel"));
    cancel->setFlat(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    move_ = new QPushButton(t.move(), this);
    move_->setObjectName(QStringLiteral("moveStageConfirm"));
    move_->setDefault(true);
    move_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
                       " padding: 8px 18px; font-weight: 600; } QPushButton:disabled { background: %3; }")
            .arg(AppColors::css(colors[u"primary"]), AppColors::css(colors[u"on-primary"]),
                 AppColors::css(colors[u"line"])));
    connect(move_, &QPushButton::clicked, this, [this] { confirm(); });
    buttons->addWidget(move_);
    outer->addLayout(buttons);

    const StagePreviewKey key{request_.projectId, request_.stage.slug};
    previewWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(stageTransitionPreviewProvider(key), [this](const auto&) { takePreview(); }));
    const signin::AuthState auth = container_.read(authProvider);
    const QString companyId = auth.user && auth.user->company ? auth.user->company->id : QString();
    teamWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(teamMembersProvider(companyId), [this](const auto&) { rebuild(); }));
    takePreview();
}

MoveStageDialog::~MoveStageDialog() {
    if (previewWatch_) previewWatch_->close();
    if (teamWatch_) teamWatch_->close();
}

void MoveStageDialog::takePreview() {
    if (!choices_.initialized) {
        const auto preview =
            container_.read(stageTransitionPreviewProvider({request_.projectId, request_.stage.slug}));
        if (preview.hasError())
            choices_.initWithoutPreview();
        else if (preview.hasValue()) {
            choices_.initFromPreview(preview.value(), moveDialogToday());
            preview_ = preview.value();
            for (const TaskPreviewInfo& task : preview.value().tasks) taskTitles_ << task.title;
            if (preview.value().depositRequest) depositAmount_ = preview.value().depositRequest->amount;
        }
    }
    rebuild();
}

QWidget* MoveStageDialog::section(const QString& title, const QString& detail, bool* flag, bool configured,
                                  QWidget* extra) {
    const HmColors& colors = hmColors(this);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("moveStageSection"));
    box->setStyleSheet(
        QStringLiteral("#moveStageSection { border: 1px solid %1; border-radius: 10px; background: %2; }")
            .arg(
                AppColors::css(colors[u"line"]),
                AppColors::css(*flag ? AppColors::withAlpha(colors[u"primary"], 0.05) : colors[u"surface"])));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    auto* check = new QCheckBox(title, box);
    check->setObjectName(title);
    check->setChecked(*flag);
    check->setEnabled(choices_.initialized && !moving_);
    check->setStyleSheet(QStringLiteral("QCheckBox { font-weight: 600; }"));
    connect(check, &QCheckBox::toggled, this, [this, flag](bool on) {
        *flag = on;
        QTimer::singleShot(0, this, &MoveStageDialog::rebuild);
    });
    layout->addWidget(check);
    if (!detail.isEmpty())
        layout->addWidget(moveDialogText(detail, TextRole::bodySmall, colors[u"muted"], box));
    if (!configured && *flag) {
        auto* once =
            moveDialogText(uiTexts().noAutoActionsOnStage(), TextRole::labelSmall, colors[u"warning"], box);
        once->setObjectName(QStringLiteral("moveStageAddedForThisMove"));
        layout->addWidget(once);
    }
    if (extra && *flag) {
        extra->setParent(box);
        layout->addWidget(extra);
    } else if (extra) {
        extra->deleteLater();
    }
    return box;
}

QWidget* MoveStageDialog::emailListEditor(QStringList* emails) {
    auto* line = new QLineEdit;
    line->setObjectName(QStringLiteral("moveStageRecipients"));
    line->setPlaceholderText(uiTexts().recipients());
    line->setText(emails->join(QStringLiteral(", ")));
    connect(line, &QLineEdit::textEdited, this, [emails](const QString& text) {
        QStringList parts;
        for (const QString& part : text.split(QLatin1Char(','))) parts << part.trimmed();
        *emails = parts;
    });
    return line;
}

QWidget* MoveStageDialog::teamPicker() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const signin::AuthState auth = container_.read(authProvider);
    const QString companyId = auth.user && auth.user->company ? auth.user->company->id : QString();
    const auto team = container_.read(teamMembersProvider(companyId));
    if (!team.hasValue()) return box;
    for (const TeamMember& member : team.value()) {
        if (member.isPending || !member.user) continue;
        auto* check = new QCheckBox(member.user->name, box);
        check->setChecked(choices_.teamMemberIds.contains(member.userId));
        connect(check, &QCheckBox::toggled, this, [this, id = member.userId](bool on) {
            choices_.teamMemberIds.removeAll(id);
            if (on) choices_.teamMemberIds << id;
        });
        layout->addWidget(check);
    }
    return box;
}

QWidget* MoveStageDialog::activitiesList() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const HmColors& colors = hmColors(this);
    const std::vector<ActivityPreviewItem> items =
        choices_.activities.value_or(std::vector<ActivityPreviewItem>{});
    for (size_t i = 0; i < items.size(); ++i) {
        auto* row = new QHBoxLayout;
        const ActivityPreviewItem& item = items[i];
        const QString when = QLocale().toString(item.scheduledDate, QLocale::ShortFormat);
        row->addWidget(moveDialogText((item.title.isEmpty() ? item.activityType : item.title) +
                                          QStringLiteral(" \u00B7 ") + when,
                                      TextRole::bodySmall, colors[u"ink"], box),
                       1);
        auto* remove = new QToolButton(box);
        remove->setAutoRaise(true);
        remove->setIcon(glyphIcon(Glyph::close, 16, colors[u"muted"]));
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (choices_.activities && i < choices_.activities->size())
                choices_.activities->erase(choices_.activities->begin() + long(i));
            QTimer::singleShot(0, this, &MoveStageDialog::rebuild);
        });
        row->addWidget(remove);
        layout->addLayout(row);
    }
    return box;
}

QWidget* MoveStageDialog::fieldPicker() {
    const AppLocalizations& t = uiTexts();
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* field = new QComboBox(box);
    field->addItem(t.priority(), QStringLiteral("priority"));
    field->addItem(t.status(), QStringLiteral("status"));
    field->setCurrentIndex(std::max(0, field->findData(choices_.fieldName)));
    auto* value = new QComboBox(box);
    value->setObjectName(QStringLiteral("moveStageFieldValue"));
    const bool priority = choices_.fieldName == u"priority";
    value->addItem(QStringLiteral("\u2014"), QString());
    if (priority) {
        value->addItem(t.low(), QStringLiteral("low"));
        value->addItem(t.projectPriorityMedium(), QStringLiteral("medium"));
        value->addItem(t.high(), QStringLiteral("high"));
        value->addItem(t.urgent(), QStringLiteral("urgent"));
    } else {
        value->addItem(t.orderStatusActive(), QStringLiteral("active"));
        value->addItem(t.statusOnHold(), QStringLiteral("on_hold"));
        value->addItem(t.orderStatusCompleted(), QStringLiteral("completed"));
        value->addItem(t.statusCancelled(), QStringLiteral("cancelled"));
    }
    value->setCurrentIndex(std::max(0, value->findData(choices_.fieldValue.value_or(QString()))));
    connect(field, &QComboBox::activated, this, [this, field] {
        choices_.fieldName = field->currentData().toString();
        choices_.fieldValue.reset();
        QTimer::singleShot(0, this, &MoveStageDialog::rebuild);
    });
    connect(value, &QComboBox::activated, this, [this, value] {
        const QString chosen = value->currentData().toString();
        choices_.fieldValue = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QTimer::singleShot(0, this, &MoveStageDialog::rebuild);
    });
    row->addWidget(field);
    row->addWidget(value, 1);
    return box;
}

QWidget* MoveStageDialog::emailSection() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    MoveStageEmailHooks hooks;
    hooks.push = hooks_.push;
    hooks.pushThen = hooks_.pushThen;
    const QPointer<MoveStageDialog> self(this);
    hooks.cancelMove = [self] {
        if (self) self->reject();
    };
    hooks.preview = [self](std::optional<QString> templateId, std::optional<QString> templateSlug) {
        if (!self || !self->hooks_.showNotificationPreview) return;
        NotificationPreviewKey key{QStringLiteral("notify_client"), self->request_.projectId,
                                   self->request_.stage.id, std::move(templateId), std::move(templateSlug)};
        self->hooks_.showNotificationPreview(self.data(), std::move(key));
    };
    hooks.rebuild = [self] {
        if (self) self->rebuild();
    };
    layout->addWidget(
        new MoveStageEmailSection(container_, choices_, request_, preview_, std::move(hooks), box));
    // A stage whose only client e-mail is its send action keeps that action's own recipients.
    if (choices_.emailNotificationConfigured || !choices_.emailConfigured) {
        auto* label =
            moveDialogText(uiTexts().emailRecipients(), TextRole::labelSmall, hmColors(this)[u"muted"], box);
        layout->addWidget(label);
        layout->addWidget(emailListEditor(&choices_.clientEmails));
    }
    return box;
}

void MoveStageDialog::rebuild() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    if (sections_) {
        body_->removeWidget(sections_);
        sections_->deleteLater();
        sections_ = nullptr;
    }
    move_->setEnabled(choices_.initialized && !moving_);
    move_->setText(choices_.initialized && !moving_ ? t.move() : QStringLiteral("\u2026"));
    if (!showAutomation_) return;
    sections_ = new QWidget;
    auto* layout = new QVBoxLayout(sections_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (!choices_.initialized) {
        layout->addWidget(new AppLoader(28, {}, {}, sections_), 0, Qt::AlignCenter);
        body_->insertWidget(body_->count() - 1, sections_);
        return;
    }
    const bool wide = width() >= 560 + 48 || minimumWidth() >= 560;
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    auto* left = new QVBoxLayout;
    auto* right = wide ? new QVBoxLayout : left;
    left->setSpacing(8);
    right->setSpacing(8);
    left->addWidget(section(t.notifyClient(), t.notifyClientDescription(), &choices_.notifyClient,
                            choices_.emailConfigured, choices_.notifyClient ? emailSection() : nullptr));
    left->addWidget(section(t.notifyTeam(), {}, &choices_.notifyTeam, choices_.teamConfigured, teamPicker()));
    left->addWidget(section(t.createScheduledActivity(), {}, &choices_.autoSchedule, true, activitiesList()));
    right->addWidget(
        section(t.updateFields(), {}, &choices_.updateField, choices_.fieldUpdateConfigured, fieldPicker()));
    if (choices_.tasksConfigured)
        right->addWidget(section(t.createTasks(), taskTitles_.join(QStringLiteral(" \u00B7 ")),
                                 &choices_.createTask, true));
    if (choices_.depositConfigured)
        right->addWidget(section(t.requestDepositAction(),
                                 depositAmount_ ? QLocale().toCurrencyString(*depositAmount_) : QString(),
                                 &choices_.requestDeposit, true));
    right->addWidget(section(t.sendContract(), choices_.contractTemplateId.value_or(QString()),
                             &choices_.sendContract, choices_.contractConfigured,
                             emailListEditor(&choices_.contractEmails)));
    right->addWidget(section(t.requestReview(), {}, &choices_.requestReview, choices_.reviewConfigured,
                             emailListEditor(&choices_.reviewEmails)));
    left->addStretch(1);
    columns->addLayout(left, 1);
    if (wide) {
        right->addStretch(1);
        columns->addLayout(right, 1);
    }
    layout->addLayout(columns);

    const QDate today = moveDialogToday();
    const bool offerDefaults =
        hooks_.mayEditCompany && hooks_.mayEditCompany() && choices_.hasPersistableChanges(today);
    if (!offerDefaults) choices_.saveAsDefault = false;
    if (offerDefaults) {
        auto* save = new QCheckBox(t.saveAsStageDefault(), sections_);
        save->setObjectName(QStringLiteral("saveAsStageDefault"));
        save->setToolTip(t.saveAsStageDefaultDescription(kanbanStageDisplayName(request_.stage)));
        save->setChecked(choices_.saveAsDefault);
        save->setStyleSheet(
            QStringLiteral("QCheckBox { border: 1px solid #FF9800; border-radius: 8px; padding: 8px;"
                           " background: rgba(255,152,0,0.08); }"));
        connect(save, &QCheckBox::toggled, this, [this](bool on) { choices_.saveAsDefault = on; });
        layout->addWidget(save);
    }
    Q_UNUSED(colors);
    body_->insertWidget(body_->count() - 1, sections_);
}

QCoro::Task<> MoveStageDialog::confirm() {
    if (moving_ || !choices_.initialized) co_return;
    moving_ = true;
    rebuild();
    const QPointer<MoveStageDialog> self(this);
    const QDate today = moveDialogToday();
    const bool saving = choices_.saveAsDefault && choices_.hasPersistableChanges(today);
    bool saved = false;
    if (saving && hooks_.saveDefaults) {
        const AppLocalizations& t = uiTexts();
        saved = co_await hooks_.saveDefaults(request_.stage.id,
                                             choices_.defaultAutoActions(request_.stage, today));
        if (!self) co_return;
        if (hooks_.showMessage)
            hooks_.showMessage(parentWidget(), saved ? t.autoActionsUpdated() : t.errorUpdatingAutoActions());
    }
    try {
        // A save that failed leaves the new actions off the stage, so they still go with this move.
        chosen_ = choices_.options(saved);
    } catch (const std::exception& error) {
        // Without its overrides the move could reach recipients the user removed: it is not sent.
        moving_ = false;
        rebuild();
        if (hooks_.showMessage) hooks_.showMessage(this, QString::fromUtf8(error.what()));
        co_return;
    }
    moving_ = false;
    accept();
}

}  // namespace hm
