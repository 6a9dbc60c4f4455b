#include "presentation/features/notification_settings/company_notification_settings_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <set>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/common/cards/settings_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
constexpr int kCompanyChannelColumn = 56;

QLabel* smallText(const QString& text, const QColor& color) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodySmall, color);
    return label;
}

QPushButton* channelChip(const QString& text, bool selected, bool enabled) {
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("DayChip"));
    button->setCheckable(true);
    button->setChecked(selected);
    button->setEnabled(enabled);
    button->setProperty("chip", true);
    const ColorScheme& scheme = AppTheme::current().scheme;
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 12px; "
                       "background: transparent; color: %2; }"
                       "QPushButton:checked { background: %3; color: %4; border-color: %3; }"
                       "QPushButton:disabled { color: %5; }")
            .arg(scheme.outline.name(), scheme.onSurface.name(), scheme.secondaryContainer.name(),
                 scheme.onSecondaryContainer.name(), scheme.onSurfaceVariant.name()));
    return button;
}

QWidget* chipRow(const QList<QPushButton*>& chips) {
    // The chips wrap onto further lines so a narrow window never scrolls sideways.
    auto* row = new QWidget;
    auto* layout = new WrapLayout(row, 8, 8);
    layout->setContentsMargins(0, 4, 0, 4);
    for (QPushButton* button : chips) layout->addWidget(button);
    return row;
}

}  // namespace

QString CompanyNotificationSettingsScreen::dueOffsetLabel(int days) {
    if (days == 0) return uiText(&L::notifDueDate, "Due date");
    if (days < 0) return uiTexts().notifDaysBeforeDue(-days);
    return uiTexts().notifDaysAfterDue(days);
}

CompanyNotificationSettingsScreen::CompanyNotificationSettingsScreen(
    state::ProviderContainer& container, std::shared_ptr<SettingsRepository> repository, QWidget* parent)
    : QWidget(parent), container_(container), repository_(std::move(repository)) {
    setObjectName(QStringLiteral("CompanyNotificationSettingsScreen"));
    if (!repository_) repository_ = container_.read(settingsRepositoryProvider());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new QLabel(uiText(&L::notifCompanyTitle, "Company notifications"));
    styleLabel(title, TextRole::titleLarge);
    title->setContentsMargins(24, 16, 24, 8);
    outer->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(16, 8, 16, 32);
    body_->setSpacing(16);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    companyWatch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        currentCompanyIdProvider, [this](const std::optional<QString>& id) { companyChanged(id); }));
    render();
    companyChanged(container_.read(currentCompanyIdProvider));
}

CompanyNotificationSettingsScreen::~CompanyNotificationSettingsScreen() {
    if (companyWatch_) companyWatch_->close();
}

void CompanyNotificationSettingsScreen::companyChanged(const std::optional<QString>& companyId) {
    // Only a new company reloads; the same id reported again keeps what is shown.
    if (!companyId || companyId == companyId_) return;
    companyId_ = companyId;
    load();
}

QCoro::Task<> CompanyNotificationSettingsScreen::load() {
    if (!companyId_) co_return;
    QPointer<CompanyNotificationSettingsScreen> self(this);
    const int generation = ++generation_;
    rules_.reset();
    failure_ = nullptr;
    render();
    std::shared_ptr<SettingsRepository> repository = repository_;
    const QString companyId = *companyId_;
    std::optional<Json> document;
    std::exception_ptr failure;
    try {
        document = co_await repository->getNotificationSettings(companyId);
    } catch (...) {
        failure = std::current_exception();
    }
    // A closed screen or a newer load (another company) drops this answer.
    if (!self || generation != generation_) co_return;
    if (document) rules_.emplace(std::move(*document));
    failure_ = failure;
    render();
}

QCoro::Task<> CompanyNotificationSettingsScreen::save(Json partial) {
    if (!companyId_ || saving_ || !rules_) co_return;
    QPointer<CompanyNotificationSettingsScreen> self(this);
    saving_ = true;
    render();
    std::shared_ptr<SettingsRepository> repository = repository_;
    const QString companyId = *companyId_;
    std::exception_ptr failure;
    try {
        co_await repository->updateCompanyNotificationDefaults(companyId, partial);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::show(this, friendlyErrorMessage(failure));
    else if (rules_)
        rules_->apply(partial);
    saving_ = false;
    render();
}

void CompanyNotificationSettingsScreen::render() {
    clearLayoutLater(body_);
    if (failure_) {
        ErrorStateOptions error;
        error.title = uiText(&L::errorLoadingSettings, "Error loading settings");
        error.message = friendlyErrorMessage(failure_);
        error.onRetry = [this] { load(); };
        body_->addWidget(new ErrorState(std::move(error)), 1);
        return;
    }
    if (!rules_) {
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    body_->addWidget(teamDefaultsCard());
    body_->addWidget(daysBeforeCard());
    body_->addWidget(clientCard());
    body_->addStretch(1);
}

QWidget* CompanyNotificationSettingsScreen::teamDefaultsCard() {
    const QColor muted = hmColors()[u"muted"];
    QList<QWidget*> tiles;
    tiles.append(smallText(uiText(&L::notifCompanyDefaultsHint,
                                  "Applies to anyone who has not chosen in their own "
                                  "notification settings. Their choice wins."),
                           muted));
    auto* legend = new QWidget;
    auto* legendLayout = new QHBoxLayout(legend);
    legendLayout->setContentsMargins(0, 8, 0, 0);
    legendLayout->setSpacing(0);
    legendLayout->addStretch(1);
    for (const QString& text : {uiText(&L::notifPushShort, "Push"), uiText(&L::notifEmailShort, "Email"),
                                uiText(&L::notifInAppShort, "In-app")}) {
        auto* head = new QLabel(text);
        head->setFixedWidth(kCompanyChannelColumn);
        head->setAlignment(Qt::AlignCenter);
        styleLabel(head, TextRole::labelSmall, muted, QFont::DemiBold);
        legendLayout->addWidget(head);
    }
    tiles.append(legend);
    const std::pair<std::optional<QString>, QString> rows[] = {
        {QStringLiteral("activity_assigned"), uiText(&L::notifTypeActivityAssigned, "Activity assigned")},
        {QStringLiteral("activity_completed"), uiText(&L::notifTypeActivityCompleted, "Activity completed")},
        {QStringLiteral("stage_changed"), uiText(&L::notifTypeStageChanged, "Stage changed")},
        {std::nullopt, uiText(&L::notifTypeDeadlineReminder, "Deadline reminder")},
    };
    for (const auto& [type, label] : rows) {
        const NotificationRowRule rule = rules_->row(type);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("TypeRow_") + type.value_or(QStringLiteral("deadline_reminders")));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(0);
        auto* title = new QLabel(label);
        styleLabel(title, TextRole::bodyLarge);
        layout->addWidget(title, 1);
        for (const char* name : {"push", "email", "in_app"}) {
            const QString channel = QString::fromLatin1(name);
            auto* box = new QCheckBox;
            box->setObjectName(channel);
            box->setChecked(rule.channels.contains(channel));
            box->setEnabled(!saving_);
            auto* cell = new QWidget;
            cell->setFixedWidth(kCompanyChannelColumn);
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->addWidget(box, 0, Qt::AlignCenter);
            connect(box, &QCheckBox::toggled, this, [this, type = type, channel](bool checked) {
                const Json partial = rules_->channelChange(type, channel, checked);
                save(partial);
            });
            layout->addWidget(cell);
        }
        tiles.append(row);
    }
    tiles.append(smallText(uiText(&L::notifInAppOffWarning,
                                  "Turning “In-app” off removes it from the bell — no history is kept."),
                           AppTheme::current().scheme.outline));
    return new SettingsCard(uiText(&L::notifCompanyDefaultsHeader, "Team defaults"), Glyph::notifications,
                            tiles, SettingsScope::company);
}

QWidget* CompanyNotificationSettingsScreen::daysBeforeCard() {
    const QList<int> stored = rules_->daysBeforeDeadline();
    QList<QPushButton*> chips;
    for (const int day : {14, 7, 3, 2, 1, 0}) {
        auto* button = channelChip(day == 0 ? uiText(&L::today, "Today") : QString::number(day),
                                   stored.contains(day), !saving_);
        connect(button, &QPushButton::clicked, this, [this, day] {
            const Json partial = rules_->deadlineDayToggle(day);
            save(partial);
        });
        chips.append(button);
    }
    QList<QWidget*> tiles{
        smallText(uiText(&L::notifDaysBeforeHint, "Days before the deadline. Tap to add or remove."),
                  hmColors()[u"muted"]),
        chipRow(chips)};
    tiles.last()->setObjectName(QStringLiteral("DeadlineDays"));
    return new SettingsCard(uiText(&L::notifDaysBefore, "Remind this many days before"), Glyph::calendar,
                            tiles, SettingsScope::company);
}

QWidget* CompanyNotificationSettingsScreen::clientCard() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto switchRow = [this](const QString& title, const QString& description, bool on,
                            std::function<void(bool)> onToggle) {
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        auto* texts = new QVBoxLayout;
        auto* heading = new QLabel(title);
        styleLabel(heading, TextRole::bodyLarge);
        texts->addWidget(heading);
        texts->addWidget(smallText(description, hmColors()[u"muted"]));
        rowLayout->addLayout(texts, 1);
        auto* toggle = new ToggleSwitch;
        toggle->setChecked(on);
        toggle->setEnabled(!saving_);
        connect(toggle, &ToggleSwitch::toggled, this, [onToggle](bool value) { onToggle(value); });
        rowLayout->addWidget(toggle, 0, Qt::AlignVCenter);
        return row;
    };
    QWidget* reminders = switchRow(uiText(&L::notifClientActivityReminders, "Activity reminders to clients"),
                                   uiText(&L::notifClientActivityRemindersDesc,
                                          "Warns the client before a site visit, install, delivery or "
                                          "inspection, by email and, with SMS on, "
                                          "by text. Turn it off while importing jobs from another system."),
                                   rules_->clientActivityReminders(), [this](bool on) {
                                       const Json partial =
                                           CompanyNotificationRules::clientActivityRemindersChange(on);
                                       save(partial);
                                   });
    reminders->setObjectName(QStringLiteral("ClientActivityReminders"));
    layout->addWidget(reminders);
    auto line = [] {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::HLine);
        return frame;
    };
    layout->addWidget(line());
    auto addScheduleRows = [&](const QList<int>& choices, const QString& title, const QString& description,
                               const QString& key, bool dueOffsets) {
        const ClientSchedule schedule = rules_->clientSchedule(key);
        QWidget* toggleRow = switchRow(title, description, schedule.enabled, [this, key, schedule](bool on) {
            const Json partial = CompanyNotificationRules::scheduleChange(key, on, schedule.days);
            save(partial);
        });
        toggleRow->setObjectName(key);
        layout->addWidget(toggleRow);
        if (!schedule.enabled) return;
        std::set<int> offered(choices.begin(), choices.end());
        offered.insert(schedule.days.begin(), schedule.days.end());
        QList<QPushButton*> chips;
        for (const int day : offered) {
            const bool selected = schedule.days.contains(day);
            // The last selected day stays: a running schedule always has one.
            const bool onlyOne = selected && schedule.days.size() == 1;
            auto* button = channelChip(dueOffsets ? dueOffsetLabel(day) : QString::number(day), selected,
                                       !saving_ && !onlyOne);
            connect(button, &QPushButton::clicked, this, [this, key, schedule, day, selected] {
                QList<int> days = schedule.days;
                if (selected)
                    days.removeAll(day);
                else
                    days.append(day);
                const Json partial = CompanyNotificationRules::scheduleChange(key, true, days);
                save(partial);
            });
            chips.append(button);
        }
        QWidget* row = chipRow(chips);
        row->setObjectName(key + QStringLiteral("_days"));
        layout->addWidget(row);
    };
    addScheduleRows(
        {1, 2, 3, 5, 7, 10, 14, 21, 30},
        uiText(&L::notifClientQuoteFollowUps, "Estimate follow-ups to clients"),
        uiText(&L::notifClientQuoteFollowUpsDesc,
               "Emails the client when a sent estimate gets no answer, one per day selected (days after "
               "sending). Stops on accept, decline, a new version or expiry, or when you stop it on the "
               "estimate."),
        QStringLiteral("client_quote_follow_ups"), false);
    layout->addWidget(line());
    addScheduleRows(
        {-7, -3, -1, 0, 1, 3, 7, 14, 30},
        uiText(&L::notifClientInvoiceReminders, "Payment reminders to clients"),
        uiText(&L::notifClientInvoiceRemindersDesc,
               "Emails the client about an unpaid invoice, one per day selected (days from the due date)."),
        QStringLiteral("client_invoice_reminders"), true);
    return new SettingsCard(uiText(&L::notifClientSection, "What the client gets"), Glyph::person, {content},
                            SettingsScope::company);
}

}  // namespace hm
