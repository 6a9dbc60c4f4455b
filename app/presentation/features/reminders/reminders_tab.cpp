#include "presentation/features/reminders/reminders_tab.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/plain_scroll_area.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/reminders/reminder_look.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QWidget* dayHeader(const QDate& day, const QDate& today) {
    const auto [text, color] = reminder_look::dateHeader(day, today);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("reminderDayHeader"));
    styleLabel(label, TextRole::titleSmall, color, QFont::Bold);
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; padding: 3px 12px;")
                             .arg(AppColors::css(AppColors::withAlpha(color, 0.1))));
    return label;
}
}  // namespace

RemindersTab::RemindersTab(state::ProviderContainer& container, Kind kind, ReminderCard::Handlers handlers,
                           std::function<void()> retry, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , kind_(kind)
    , handlers_(std::move(handlers))
    , retry_(std::move(retry)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    column_ = new QVBoxLayout(body);
    column_->setContentsMargins(16, 12, 16, 16);
    column_->setSpacing(8);
    outer->addWidget(plainScrollArea(body));
    watcher_ = new state::Watcher(this);
}

void RemindersTab::setKey(const RemindersKey& key) {
    key_ = key;
    watcher_->clear();
    watcher_->watch(container_, remindersProvider(key_), [this](const auto& value) {
        clearLayoutLater(column_);
        if (value.hasError() && !value.isLoading()) {
            ErrorStateOptions options;
            options.message = friendlyErrorMessage(value.error());
            options.onRetry = retry_;
            options.compact = true;
            column_->addWidget(new ErrorState(std::move(options)));
            return;
        }
        if (!value.hasValue()) {
            column_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
            return;
        }
        show(value.value());
    });
}

void RemindersTab::show(const QList<DeadlineReminder>& reminders) {
    const QDate today = Clock::instance().now().date();
    QList<DeadlineReminder> shown = reminders;
    if (kind_ == Kind::today)
        shown.removeIf([&today](const DeadlineReminder& r) { return reminder_look::dayOf(r) != today; });
    if (shown.isEmpty()) {
        const AppLocalizations& t = uiTexts();
        EmptyStateOptions options;
        switch (kind_) {
            case Kind::today:
                options = {Glyph::eventAvailable, t.noRemindersToday(), t.youAreUpToDate()};
                break;
            case Kind::pending:
                options = {Glyph::notificationsOff, t.noPendingReminders(), t.allRemindersProcessed()};
                break;
            case Kind::all:
                options = {Glyph::notificationsNone, t.noRemindersFound(), t.createRemindersForProjects()};
                break;
        }
        column_->addWidget(new EmptyState(std::move(options)), 1);
        return;
    }
    const bool showStatus = kind_ == Kind::all;
    if (kind_ == Kind::today) {
        for (const DeadlineReminder& reminder : shown)
            column_->addWidget(new ReminderCard(reminder, false, handlers_));
    } else {
        for (const auto& [day, dayReminders] : reminder_look::groupByDay(shown)) {
            column_->addWidget(dayHeader(day, today), 0, Qt::AlignLeft);
            for (const DeadlineReminder& reminder : dayReminders)
                column_->addWidget(new ReminderCard(reminder, showStatus, handlers_));
            column_->addSpacing(16);
        }
    }
    column_->addStretch(1);
}

}  // namespace hm
