#include "presentation/features/reminders/reminder_form_dialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/repositories/crm_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QLabel* sectionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(label, TextRole::titleSmall, {}, QFont::DemiBold);
    return label;
}

QLabel* fieldError(QWidget* parent) {
    auto* label = new QLabel(parent);
    styleLabel(label, TextRole::bodySmall, hmColors(parent)[u"danger"]);
    label->hide();
    return label;
}
}  // namespace

std::optional<QTime> ReminderFormDialog::parseTime(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    const QTime time(hour, minute);
    if (!hourOk || !minuteOk || !time.isValid()) return std::nullopt;
    return time;
}

ReminderFormDialog::ReminderFormDialog(state::ProviderContainer& container, DeadlineReminder reminder,
                                       QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , reminder_(std::move(reminder))
    , date_(reminder_.remindDate.toQDateTime().date())
    , time_(parseTime(reminder_.remindTime)) {
    const AppLocalizations& t = uiTexts();
    setWindowTitle(t.editReminder());
    const int windowWidth = parent ? parent->window()->width() : 800;
    setMaximumWidth(windowWidth >= 600 ? 600 : 500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    DialogHeaderOptions header;
    header.title = t.editReminder();
    header.icon = Glyph::editNotifications;
    header.onClose = [this] { reject(); };
    column->addWidget(new DialogHeader(std::move(header)));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(8);
    body->addWidget(sectionLabel(t.dateAndTime(), this));
    body->addWidget(dateTimeRow());
    body->addWidget(sectionLabel(t.title(), this));
    title_ = new QLineEdit(reminder_.title, this);
    title_->setObjectName(QStringLiteral("reminderTitleField"));
    title_->setPlaceholderText(t.reminderTitleHint());
    titleError_ = fieldError(this);
    body->addWidget(title_);
    body->addWidget(titleError_);
    body->addWidget(sectionLabel(t.message(), this));
    message_ = new QPlainTextEdit(reminder_.message, this);
    message_->setObjectName(QStringLiteral("reminderMessageField"));
    message_->setPlaceholderText(t.reminderDescriptionHint());
    message_->setFixedHeight(message_->fontMetrics().lineSpacing() * 3 + 16);
    messageError_ = fieldError(this);
    body->addWidget(message_);
    body->addWidget(messageError_);
    body->addWidget(sectionLabel(t.notifyBy(), this));
    body->addWidget(channelRow());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(t.cancel(), this);
    cancel_->setFlat(true);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    update_ = new QPushButton(glyphIcon(Glyph::save, 18, Qt::white), t.update(), this);
    update_->setObjectName(QStringLiteral("reminderUpdate"));
    update_->setDefault(true);
    connect(update_, &QPushButton::clicked, this, [this] { save(); });
    buttons->addWidget(cancel_);
    buttons->addWidget(update_);
    body->addSpacing(8);
    body->addLayout(buttons);
    column->addLayout(body);
    refreshDateTime();
}

QWidget* ReminderFormDialog::dateTimeRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const QColor muted = hmColors(this)[u"muted"];
    dateButton_ = new QPushButton(glyphIcon(Glyph::calendar, 18, muted), QString(), row);
    dateButton_->setObjectName(QStringLiteral("reminderDate"));
    connect(dateButton_, &QPushButton::clicked, this, [this] {
        const QDate today = Clock::instance().now().date();
        const QDate last = Clock::instance().now().addSecs(31536000).date();
        const std::optional<QDate> picked = DateRangeField::calendarPicker(this, date_, today, last);
        if (picked) setDate(*picked);
    });
    timeButton_ = new QPushButton(glyphIcon(Glyph::accessTime, 18, muted), QString(), row);
    timeButton_->setObjectName(QStringLiteral("reminderTime"));
    connect(timeButton_, &QPushButton::clicked, this, [this] {
        const std::optional<QTime> picked =
            TimePickerField::promptWithDialog(this, time_.value_or(QTime(9, 0)), true);
        if (picked) setTime(picked);
    });
    line->addWidget(dateButton_, 2);
    line->addWidget(timeButton_, 1);
    return row;
}

QWidget* ReminderFormDialog::channelRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* channel;
        const char* label;
        char16_t icon;
    } entries[] = {{"push", "Push", Glyph::notifications},
                   {"email", "Email", Glyph::emailOutline},
                   {"in_app", "In-App", Glyph::appSettingsAlt}};
    for (const auto& entry : entries) {
        const QString channel = QString::fromLatin1(entry.channel);
        auto* chip = new QPushButton(glyphIcon(entry.icon, 16, hmColors(this)[u"primary"]),
                                     QString::fromLatin1(entry.label), row);
        chip->setCheckable(true);
        chip->setChecked(reminder_.channels.contains(channel));
        line->addWidget(chip);
        channels_.append({channel, chip});
    }
    line->addStretch(1);
    return row;
}

QPushButton* ReminderFormDialog::channelChip(const QString& channel) const {
    for (const auto& [name, chip] : channels_)
        if (name == channel) return chip;
    return nullptr;
}

void ReminderFormDialog::setDate(const QDate& date) {
    date_ = date;
    refreshDateTime();
}

void ReminderFormDialog::setTime(std::optional<QTime> time) {
    time_ = time;
    refreshDateTime();
}

void ReminderFormDialog::refreshDateTime() {
    const QString tag = uiTexts().locale().tag();
    dateButton_->setText(date_text::withSkeleton(QDateTime(date_, QTime(0, 0)), tag, QStringLiteral("yMd")));
    timeButton_->setText(time_ ? date_text::withSkeleton(QDateTime(date_, *time_), tag, QStringLiteral("jm"))
                               : QStringLiteral("--:--"));
}

QCoro::Task<void> ReminderFormDialog::save() {
    if (saving_) co_return;
    const AppLocalizations& t = uiTexts();
    const QString title = title_->text();
    const QString message = message_->toPlainText();
    titleError_->setText(t.reminderTitleRequired());
    titleError_->setVisible(title.trimmed().isEmpty());
    messageError_->setText(t.reminderMessageRequired());
    messageError_->setVisible(message.trimmed().isEmpty());
    if (title.trimmed().isEmpty() || message.trimmed().isEmpty()) co_return;
    QStringList channels;
    for (const auto& [name, chip] : channels_)
        if (chip->isChecked()) channels << name;
    if (channels.isEmpty()) {
        SnackBarHelper::showWarning(this, t.selectNotificationChannel());
        co_return;
    }
    QPointer<ReminderFormDialog> self(this);
    saving_ = true;
    update_->setEnabled(false);
    cancel_->setEnabled(false);
    std::optional<QString> time;
    if (time_) time = time_->toString(QStringLiteral("HH:mm"));
    const auto repository = container_.read(crmRepositoryProvider());
    std::exception_ptr error;
    try {
        auto call = repository->updateReminder(channels, reminder_.id, message, date_, time, title);
        co_await std::move(call);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) co_return;
    saving_ = false;
    update_->setEnabled(true);
    cancel_->setEnabled(true);
    if (error) {
        SnackBarHelper::showError(this, uiTexts().errorWithDetails(friendlyErrorMessage(error)));
        co_return;
    }
    QWidget* context = parentWidget();
    accept();
    SnackBarHelper::showSuccess(context, uiTexts().reminderUpdated());
}

QCoro::Task<bool> ReminderFormDialog::show(QWidget* context, state::ProviderContainer& container,
                                           DeadlineReminder reminder) {
    auto* dialog = new ReminderFormDialog(container, std::move(reminder), context);
    const int code = co_await runDialog(dialog);
    co_return code == QDialog::Accepted;
}

}  // namespace hm
