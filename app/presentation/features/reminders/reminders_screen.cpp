#include "presentation/features/reminders/reminders_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/repositories/crm_repository.h"
#include "presentation/common/cards/tabbed_list_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/reminders/reminder_filter_sheet.h"
#include "presentation/features/reminders/reminder_form_dialog.h"
#include "presentation/features/reminders/reminder_look.h"
#include "presentation/features/reminders/reminders_tab.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

RemindersScreen::RemindersScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    if (!hooks_.pickDate) hooks_.pickDate = &DateRangeField::calendarPicker;
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.reminders(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* filter = new QToolButton(this);
    filter->setObjectName(QStringLiteral("remindersFilter"));
    filter->setIcon(glyphIcon(Glyph::filterList, 22, hmColors(this)[u"ink"]));
    filter->setToolTip(t.filters());
    filter->setAutoRaise(true);
    connect(filter, &QToolButton::clicked, this, [this] { showFilterDialog(); });
    bar->addWidget(filter);
    column->addLayout(bar);

    tabBar_ = new QTabBar;
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(false);
    tabBar_->addTab(t.today());
    tabBar_->addTab(t.pending());
    tabBar_->addTab(t.all());
    auto* pages = new QStackedWidget;
    ReminderCard::Handlers handlers;
    handlers.tap = [this](const DeadlineReminder& reminder) { onReminderTap(reminder); };
    handlers.action = [this](const DeadlineReminder& reminder, const QString& action) {
        onReminderAction(reminder, action);
    };
    const auto retry = [this] { onFilterChanged(); };
    for (const auto kind :
         {RemindersTab::Kind::today, RemindersTab::Kind::pending, RemindersTab::Kind::all}) {
        auto* tab = new RemindersTab(container_, kind, handlers, retry);
        tabs_.append(tab);
        pages->addWidget(tab);
    }
    connect(tabBar_, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    column->addWidget(new TabbedListCard(tabBar_, pages, this), 1);
    watchTabs();
}

RemindersTab* RemindersScreen::tab(int index) const {
    return tabs_.value(index);
}

void RemindersScreen::watchTabs() {
    const QString pending = QStringLiteral("pending");
    tabs_[0]->setKey({pending, QString()});
    tabs_[1]->setKey({pending, filters_.type});
    tabs_[2]->setKey(filters_);
}

void RemindersScreen::showFilterDialog() {
    auto* sheet = new ReminderFilterSheet(filters_, this);
    connect(sheet, &QDialog::accepted, this, [this, sheet] { applyFilters(sheet->working()); });
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void RemindersScreen::applyFilters(const RemindersKey& filters) {
    filters_ = filters;
    watchTabs();
    onFilterChanged();
}

void RemindersScreen::onFilterChanged() {
    invalidateReminders(container_);
}

void RemindersScreen::onReminderTap(const DeadlineReminder& reminder) {
    if (!hooks_.push) return;
    if (reminder.remindableType.contains(QStringLiteral("Project")))
        hooks_.push(QStringLiteral("/projects/detail/") + reminder.remindableId);
    else if (reminder.remindableType.contains(QStringLiteral("Quote")))
        hooks_.push(QStringLiteral("/quotes/detail/") + reminder.remindableId);
}

QCoro::Task<void> RemindersScreen::onReminderAction(DeadlineReminder reminder, QString action) {
    QPointer<RemindersScreen> self(this);
    const AppLocalizations& t = uiTexts();
    if (action == QStringLiteral("edit")) {
        const bool saved = co_await ReminderFormDialog::show(this, container_, reminder);
        if (self && saved) onFilterChanged();
        co_return;
    }
    const auto repository = container_.read(crmRepositoryProvider());
    std::exception_ptr error;
    QString done;
    bool warning = false;
    try {
        if (action == QStringLiteral("reschedule")) {
            const QDateTime now = Clock::instance().now();
            const QDate first = now.date();
            const QDate last = now.addSecs(31536000).date();
            const QDate initial = std::clamp(reminder_look::dayOf(reminder).addDays(1), first, last);
            const std::optional<QDate> picked = hooks_.pickDate(this, initial, first, last);
            if (!picked) co_return;
            auto call = repository->rescheduleReminder(reminder.id, *picked);
            co_await std::move(call);
            done = t.reminderRescheduled();
        } else if (action == QStringLiteral("cancel")) {
            ConfirmationOptions question{t.cancelReminder(), t.cancelReminderConfirmation(),
                                         ConfirmationDialogType::normal, t.yesCancel(), t.no()};
            const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
            if (!self || answer != true) co_return;
            auto call = repository->cancelReminder(reminder.id);
            co_await std::move(call);
            done = t.reminderCancelled();
            warning = true;
        } else if (action == QStringLiteral("delete")) {
            ConfirmationOptions question{t.deleteReminder(), t.deleteReminderConfirmation(),
                                         ConfirmationDialogType::destructive, t.yesDelete(), t.no()};
            question.icon = Glyph::deleteOutline;
            const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
            if (!self || answer != true) co_return;
            auto call = repository->deleteReminder(reminder.id);
            co_await std::move(call);
            done = t.reminderDeleted();
        } else {
            co_return;
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) co_return;
    if (error) {
        SnackBarHelper::showError(this, uiTexts().errorWithDetails(friendlyErrorMessage(error)));
        co_return;
    }
    onFilterChanged();
    if (warning)
        SnackBarHelper::showWarning(this, done);
    else
        SnackBarHelper::showSuccess(this, done);
}

}  // namespace hm
