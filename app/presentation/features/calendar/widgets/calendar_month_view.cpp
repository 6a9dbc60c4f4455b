#include "presentation/features/calendar/widgets/calendar_month_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/activity_card_lines.h"
#include "presentation/features/calendar/layout/day_schedule.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/calendar_period_bar.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
constexpr int kMonthCellLines = 3;

// A day of the month grid; a tap opens the day.
class MonthDayCell : public QFrame {
public:
    MonthDayCell(std::function<void()> onOpen, QWidget* parent) : QFrame(parent), onOpen_(std::move(onOpen)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onOpen_) onOpen_();
    }

private:
    std::function<void()> onOpen_;
};

}  // namespace

CalendarMonthView::CalendarMonthView(state::ProviderContainer& container, QDate month,
                                     CalendarPeriodInputs inputs, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , month_(QDate(month.year(), month.month(), 1))
    , grid_(calendar_day::monthGrid(month))
    , inputs_(std::move(inputs))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarMonthView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QLocale locale(uiTexts().locale().tag());
    column->addWidget(new CalendarPeriodBar(
        locale.toString(month_, QStringLiteral("MMMM yyyy")), inputs_.onPrevious, inputs_.onNext,
        inputs_.viewModeButton ? inputs_.viewModeButton(nullptr) : nullptr, this));
    auto* names = new QWidget(this);
    auto* nameRow = new QGridLayout(names);
    nameRow->setContentsMargins(8, 4, 8, 4);
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(locale.toString(grid_[i], QStringLiteral("ddd")), names);
        styleLabel(label, TextRole::labelMedium, hmColors(this)[u"muted"], 600);
        label->setAlignment(Qt::AlignCenter);
        nameRow->addWidget(label, 0, i);
    }
    column->addWidget(names);
    auto* body = new QWidget(this);
    stack_ = new QStackedLayout(body);
    stack_->addWidget(new AppLoader(40, {}, {}, body));
    cells_ = new QWidget(body);
    new QGridLayout(cells_);
    stack_->addWidget(cells_);
    column->addWidget(body, 1);
    watcher_->watch(container_, paintedCalendarDataProvider(dataKey()),
                    [this](const state::AsyncValue<CalendarMap>& value) {
                        if (value.hasValue() && !value.isLoading()) {
                            showMonth(value.value());
                        } else if (value.hasError() && !value.isLoading()) {
                            clearLayoutLater(cells_->layout());
                            static_cast<QGridLayout*>(cells_->layout())
                                ->addWidget(
                                    new ErrorState(ErrorStateOptions{calendarLoadErrorTitle(),
                                                                     friendlyErrorMessage(value.error())},
                                                   cells_),
                                    0, 0);
                            stack_->setCurrentWidget(cells_);
                        }
                    });
}

CalendarDataKey CalendarMonthView::dataKey() const {
    return CalendarDataKey{inputs_.assignedUserIds, grid_.first(), grid_.last(), inputs_.salespersonIds};
}

int CalendarMonthView::weekRows() const {
    return int(grid_.size() / 7);
}

void CalendarMonthView::showMonth(const CalendarMap& calendar) {
    auto* grid = static_cast<QGridLayout*>(cells_->layout());
    clearLayoutLater(grid);
    grid->setContentsMargins(8, 0, 8, 8);
    grid->setSpacing(4);
    const QDate today = Clock::instance().now().date();
    const HmColors& colors = hmColors(this);
    for (int i = 0; i < grid_.size(); ++i) {
        const QDate date = grid_[i];
        auto* cell = new MonthDayCell(
            [this, date] {
                if (inputs_.onOpenDay) inputs_.onOpenDay(date);
            },
            cells_);
        cell->setObjectName(QStringLiteral("calendarMonthCell"));
        const bool inMonth = date.month() == month_.month();
        cell->setStyleSheet(
            QStringLiteral(
                "QFrame#calendarMonthCell { background: %1; border: 1px solid %2; border-radius: 6px; }")
                .arg((inMonth ? colors[u"surface"] : colors[u"ground"]).name(),
                     (date == today ? QColor::fromRgb(HmFixed::kPaint) : colors[u"line"]).name()));
        auto* cellColumn = new QVBoxLayout(cell);
        cellColumn->setContentsMargins(6, 4, 6, 4);
        cellColumn->setSpacing(2);
        auto* number = new QLabel(QString::number(date.day()), cell);
        styleLabel(
            number, TextRole::labelLarge,
            date == today ? QColor::fromRgb(HmFixed::kPaint) : (inMonth ? colors[u"ink"] : colors[u"muted"]),
            date == today ? 800 : 600);
        cellColumn->addWidget(number);
        QList<ScheduledActivity> activities;
        const auto entry = calendar.find(calendar_day::key(date));
        if (entry != calendar.end())
            activities =
                day_schedule::sortedByTime(day_schedule::ofTypes(entry->second, inputs_.selectedTypeKeys));
        for (int k = 0; k < activities.size() && k < kMonthCellLines; ++k) {
            const ScheduledActivity& activity = activities[k];
            const QString typeLabel = activity_look::scheduledActivityTypeLabel(container_, activity);
            const ActivityCardText text = activityCardText(activity, typeLabel);
            const QColor color = activity_look::scheduledActivityColor(container_, activity);
            QString line = activity.scheduledTime.value_or(QString());
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + text.title;
            auto* label = new QLabel(line, cell);
            label->setTextFormat(Qt::PlainText);
            QColor tint = color;
            tint.setAlphaF(activity.isCarriedOverDay ? 0.08 : 0.16);
            label->setStyleSheet(
                QStringLiteral(
                    "background: %1; border-left: 3px solid %2; border-radius: 3px; padding: 0 4px;")
                    .arg(tint.name(QColor::HexArgb), color.name()));
            styleLabel(label, TextRole::labelSmall);
            label->setMinimumWidth(0);
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            cellColumn->addWidget(label);
        }
        if (activities.size() > kMonthCellLines) {
            auto* more = new QLabel(QStringLiteral("+%1 %2")
                                        .arg(activities.size() - kMonthCellLines)
                                        .arg(uiText(&L::more, "more")),
                                    cell);
            styleLabel(more, TextRole::labelSmall, colors[u"muted"], 600);
            cellColumn->addWidget(more);
        }
        cellColumn->addStretch(1);
        grid->addWidget(cell, i / 7, i % 7);
    }
    for (int c = 0; c < 7; ++c) grid->setColumnStretch(c, 1);
    for (int r = 0; r < weekRows(); ++r) grid->setRowStretch(r, 1);
    stack_->setCurrentWidget(cells_);
}

}  // namespace hm
