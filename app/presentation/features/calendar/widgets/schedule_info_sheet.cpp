#include "presentation/features/calendar/widgets/schedule_info_sheet.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/utils/date_format_context.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/date_prompt.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString twoDigitTime(int hour, int minute) {
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QLineEdit* scheduleDurationField(const QString& suffix, QWidget* parent, QHBoxLayout* row) {
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), field));
    field->setFixedWidth(88);
    row->addWidget(field);
    auto* unit = new QLabel(suffix, parent);
    row->addWidget(unit);
    return field;
}

}  // namespace

ScheduleInfoSheet::ScheduleInfoSheet(QDate date, std::optional<int> durationMinutes,
                                     std::optional<QString> time, QWidget* parent)
    : QWidget(parent), date_(date), start_(time ? parseStart(*time) : std::nullopt) {
    setObjectName(QStringLiteral("scheduleInfoSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 20, 20);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(uiText(&L::schedule, "Schedule"), this);
    styleLabel(title, TextRole::titleMedium);
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(title);

    auto* fields = new QHBoxLayout;
    dateButton_ = new QPushButton(this);
    dateButton_->setObjectName(QStringLiteral("scheduleInfoDate"));
    dateButton_->setIcon(QIcon(glyphPixmap(Glyph::event, 20, palette().color(QPalette::WindowText))));
    connect(dateButton_, &QPushButton::clicked, this, &ScheduleInfoSheet::pickDate);
    fields->addWidget(dateButton_, 1);
    auto* timeBox = new QHBoxLayout;
    timeBox->setSpacing(0);
    timeButton_ = new QPushButton(this);
    timeButton_->setObjectName(QStringLiteral("scheduleInfoTime"));
    timeButton_->setIcon(QIcon(glyphPixmap(Glyph::accessTime, 20, palette().color(QPalette::WindowText))));
    connect(timeButton_, &QPushButton::clicked, this, &ScheduleInfoSheet::pickTime);
    clearTime_ = new QPushButton(QStringLiteral("\u00d7"), this);
    clearTime_->setObjectName(QStringLiteral("scheduleInfoClearTime"));
    clearTime_->setFixedWidth(32);
    clearTime_->setProperty("hmVariant", QStringLiteral("text"));
    connect(clearTime_, &QPushButton::clicked, this, [this] { setStart(std::nullopt); });
    timeBox->addWidget(timeButton_, 1);
    timeBox->addWidget(clearTime_);
    fields->addLayout(timeBox, 1);
    column->addLayout(fields);

    column->addWidget(new QLabel(uiText(&L::duration, "Duration"), this));
    auto* durationRow = new QHBoxLayout;
    const int minutes = durationMinutes.value_or(60);
    hours_ = scheduleDurationField(uiText(&L::hoursShort, "hrs"), this, durationRow);
    minutes_ = scheduleDurationField(QStringLiteral("min"), this, durationRow);
    hours_->setText(QString::number(minutes / 60));
    minutes_->setText(QString::number(minutes % 60));
    ends_ = new QLabel(this);
    ends_->setObjectName(QStringLiteral("scheduleInfoEnds"));
    durationRow->addWidget(ends_, 1);
    connect(hours_, &QLineEdit::textChanged, this, &ScheduleInfoSheet::refresh);
    connect(minutes_, &QLineEdit::textChanged, this, &ScheduleInfoSheet::refresh);
    column->addLayout(durationRow);

    auto* actions = new QHBoxLayout;
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setProperty("hmVariant", QStringLiteral("outlined"));
    auto* save = new QPushButton(uiText(&L::save, "Save"), this);
    save->setObjectName(QStringLiteral("primaryButton"));
    connect(cancel, &QPushButton::clicked, this, &ScheduleInfoSheet::cancelled);
    connect(save, &QPushButton::clicked, this, &ScheduleInfoSheet::saved);
    actions->addWidget(cancel, 1);
    actions->addWidget(save, 1);
    column->addLayout(actions);
    refresh();
}

std::optional<std::pair<int, int>> ScheduleInfoSheet::parseStart(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].trimmed().toInt(&hourOk);
    const int minute = parts[1].trimmed().toInt(&minuteOk);
    if (!hourOk || !minuteOk) return std::nullopt;
    return std::make_pair(hour, minute);
}

int ScheduleInfoSheet::durationFrom(const QString& hours, const QString& minutes) {
    const int h = hours.trimmed().toInt();  // 0 when blank or not a number
    const int m = minutes.trimmed().toInt();
    return std::clamp(h * 60 + m, 15, 1440);
}

QString ScheduleInfoSheet::endLabel(std::pair<int, int> start, int durationMinutes) {
    const int end = start.first * 60 + start.second + durationMinutes;
    return twoDigitTime((end / 60) % 24, end % 60);
}

QString ScheduleInfoSheet::endText() const {
    if (!start_) return {};
    return uiTexts().endsAtTime(endLabel(*start_, durationFrom(hours_->text(), minutes_->text())));
}

ScheduleInfoResult ScheduleInfoSheet::result() const {
    ScheduleInfoResult answer;
    answer.scheduledDate = date_;
    if (start_) answer.scheduledTime = twoDigitTime(start_->first, start_->second);
    answer.durationMinutes = durationFrom(hours_->text(), minutes_->text());
    return answer;
}

void ScheduleInfoSheet::setDate(QDate date) {
    date_ = date;
    refresh();
}

void ScheduleInfoSheet::setStart(std::optional<std::pair<int, int>> start) {
    start_ = start;
    refresh();
}

void ScheduleInfoSheet::refresh() {
    dateButton_->setText(
        uiText(&L::date, "Date") + QLatin1Char('\n') +
        DateFormatContext::fromLocale(uiTexts().locale()).formatFullDate(QDateTime(date_, QTime(0, 0))));
    timeButton_->setText(
        uiText(&L::time, "Time") + QLatin1Char('\n') +
        (start_ ? twoDigitTime(start_->first, start_->second) : uiText(&L::allDay, "All Day")));
    clearTime_->setVisible(start_.has_value());
    ends_->setText(endText());
}

void ScheduleInfoSheet::pickDate() {
    // The coroutine takes the sheet as a parameter: a lambda's captures die with the lambda.
    auto ask = [](QPointer<ScheduleInfoSheet> self, QDate from) -> QCoro::Task<> {
        auto picking = pickCalendarDate(self, from, QDate(2020, 1, 1), QDate(2100, 1, 1));
        const std::optional<QDate> picked = co_await std::move(picking);
        if (self && picked) self->setDate(*picked);
    };
    ask(QPointer<ScheduleInfoSheet>(this), date_);
}

void ScheduleInfoSheet::pickTime() {
    const QTime initial = start_ ? QTime(start_->first, start_->second) : QTime(8, 0);
    const std::optional<QTime> picked = TimePickerField::promptWithDialog(this, initial, true);
    if (picked) setStart(std::make_pair(picked->hour(), picked->minute()));
}

QCoro::Task<std::optional<ScheduleInfoResult>> showScheduleInfoSheet(QWidget* context, QDate scheduledDate,
                                                                     std::optional<int> durationMinutes,
                                                                     std::optional<QString> scheduledTime) {
    auto answer = std::make_shared<std::optional<ScheduleInfoResult>>();
    auto shown = AppBottomSheet::show(
        context,
        [=](AppBottomSheet* sheet) -> QWidget* {
            auto* content = new ScheduleInfoSheet(scheduledDate, durationMinutes, scheduledTime);
            QObject::connect(content, &ScheduleInfoSheet::saved, sheet, [sheet, content, answer] {
                *answer = content->result();
                sheet->finish(QVariant(true));
            });
            QObject::connect(content, &ScheduleInfoSheet::cancelled, sheet, [sheet] { sheet->finish(); });
            return content;
        },
        0.5, false);
    co_await std::move(shown);
    co_return *answer;
}

}  // namespace hm
