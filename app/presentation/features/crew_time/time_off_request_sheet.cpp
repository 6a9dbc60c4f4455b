#include "presentation/features/crew_time/time_off_request_sheet.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"
#include "l10n/time_l10n.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

TimeOffRequestSheet::TimeOffRequestSheet(state::ProviderContainer& container, AppBottomSheet* sheet,
                                         RangePicker picker, QWidget* parent)
    : QWidget(parent), container_(container), sheet_(sheet), picker_(std::move(picker)) {
    if (!picker_) picker_ = &TimeOffRequestSheet::pickRangeWithCalendar;
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 16);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(t.tcRequest(), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    column->addSpacing(12);
    auto* typeRow = new QHBoxLayout;
    types_ = new QButtonGroup(this);
    for (const char* type : {"pto", "sick", "unpaid"}) {
        auto* choice = new QPushButton(TimeL10n::tcType(t, QString::fromLatin1(type)), this);
        choice->setObjectName(QStringLiteral("tc-timeoff-type-") + QString::fromLatin1(type));
        choice->setCheckable(true);
        choice->setChecked(type_ == QLatin1String(type));
        choice->setMinimumHeight(40);
        types_->addButton(choice);
        connect(choice, &QPushButton::clicked, this, [this, type] { type_ = QString::fromLatin1(type); });
        typeRow->addWidget(choice, 1);
    }
    column->addLayout(typeRow);
    column->addSpacing(12);
    dates_ = new QPushButton(this);
    dates_->setObjectName(QStringLiteral("tc-timeoff-dates"));
    dates_->setMinimumHeight(56);
    connect(dates_, &QPushButton::clicked, this, [this] {
        const QDate today = Clock::instance().now().date();
        const auto picked = picker_(this, today.addDays(-60), today.addDays(400));
        if (picked) setRange(picked->first, picked->second);
    });
    column->addWidget(dates_);
    hours_ = new QLineEdit(this);
    hours_->setObjectName(QStringLiteral("tc-timeoff-hours"));
    hours_->setPlaceholderText(t.tcHoursOptional());
    column->addWidget(hours_);
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("tc-timeoff-note"));
    note_->setPlaceholderText(t.tcNote());
    column->addWidget(note_);
    column->addSpacing(12);
    sendButton_ = new QPushButton(t.tcRequest(), this);
    sendButton_->setObjectName(QStringLiteral("tc-timeoff-send"));
    sendButton_->setMinimumHeight(56);
    stylePunchButton(sendButton_, hmColors(this)[u"primary"], true);
    connect(sendButton_, &QPushButton::clicked, this, [this] { send(); });
    column->addWidget(sendButton_);
    column->addStretch(1);
    refresh();
}

QCoro::Task<bool> TimeOffRequestSheet::show(QWidget* context, state::ProviderContainer& container,
                                            RangePicker picker) {
    auto builder = [&container, picker](AppBottomSheet* sheet) -> QWidget* {
        return new TimeOffRequestSheet(container, sheet, picker);
    };
    const std::optional<QVariant> result = co_await AppBottomSheet::show(context, builder, 0.75, true);
    co_return result && result->toBool();
}

std::optional<std::pair<QDate, QDate>> TimeOffRequestSheet::pickRangeWithCalendar(QWidget* parent,
                                                                                  QDate first, QDate last) {
    const QDate today = Clock::instance().now().date();
    const std::optional<QDate> from = DateRangeField::calendarPicker(parent, today, first, last);
    if (!from) return std::nullopt;
    const std::optional<QDate> to = DateRangeField::calendarPicker(parent, *from, *from, last);
    if (!to) return std::nullopt;
    return std::make_pair(*from, *to);
}

void TimeOffRequestSheet::setRange(QDate first, QDate last) {
    range_ = std::make_pair(first, last);
    refresh();
}

void TimeOffRequestSheet::refresh() {
    const AppLocalizations& t = uiTexts();
    dates_->setText(range_
                        ? TimeApi::ymd(range_->first) + QStringLiteral(" → ") + TimeApi::ymd(range_->second)
                        : t.tcFrom() + QStringLiteral(" – ") + t.tcTo());
    sendButton_->setEnabled(range_ && !sending_);
}

QCoro::Task<void> TimeOffRequestSheet::send() {
    if (!range_ || sending_) co_return;
    QPointer<TimeOffRequestSheet> self(this);
    sending_ = true;
    refresh();
    Json body = Json::object();
    body["type"] = type_.toStdString();
    body["start_date"] = TimeApi::ymd(range_->first).toStdString();
    body["end_date"] = TimeApi::ymd(range_->second).toStdString();
    bool isNumber = false;
    const double hours = hours_->text().trimmed().toDouble(&isNumber);
    if (isNumber) body["hours"] = hours;
    const QString note = note_->text().trimmed();
    if (!note.isEmpty()) body["note"] = note.toStdString();
    bool sent = false;
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->requestTimeOff(std::move(body));
        co_await std::move(call);
        sent = true;
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (!self) co_return;
    sending_ = false;
    refresh();
    if (sent && sheet_) sheet_->finish(QVariant(true));
}

}  // namespace hm
