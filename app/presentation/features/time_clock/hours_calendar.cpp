#include "presentation/features/time_clock/hours_calendar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/errors/app_exception.h"
#include "core/services/timezone_service.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kHoursGreen = QColor::fromRgba(0xFF43A047);
const QColor kHoursDarkGreen = QColor::fromRgba(0xFF1B5E20);
const QColor kHoursMidGreen = QColor::fromRgba(0xFF2E7D32);
constexpr char16_t kHoursWeekGlyph = 0xe8f3;
constexpr char16_t kHoursChevronLeftGlyph = 0xe5cb;

QDate hoursToday() {
    return Clock::instance().now().toLocalTime().date();
}

QString hoursFigure(qint64 minutes) {
    return QString::number(double(minutes) / 60.0, 'f', 1) + u'h';
}

double hoursShade(qint64 minutes) {
    const double hours = double(minutes) / 60.0;
    return hours >= 8 ? 0.7 : hours >= 4 ? 0.4 : 0.2;
}

QPushButton* hoursArrow(char16_t glyph, const QString& key, QWidget* parent) {
    auto* button = new QPushButton(glyphIcon(glyph, 20, hmColors(parent)[u"ink"]), QString(), parent);
    button->setObjectName(key);
    button->setProperty("hmVariant", QStringLiteral("icon"));
    button->setFixedSize(32, 32);
    return button;
}

}  // namespace

HoursCalendar::HoursCalendar(std::function<void(const State&)> changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("HoursCalendar"));
    const QDate today = hoursToday();
    state_.month = QDate(today.year(), today.month(), 1);
    state_.weekStart = calendar_day::mondayOf(today);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

qint64 HoursCalendar::entryMinutes(const TimeEntry& entry) {
    if (entry.totalMinutes) return *entry.totalMinutes;
    if (!entry.checkOutAt) return 0;
    return (entry.checkOutAt->millisecondsSinceEpoch() - entry.checkInAt.millisecondsSinceEpoch()) / 60000 -
           entry.breakMinutes.value_or(0);
}

QHash<QDate, qint64> HoursCalendar::minutesByDay(const QList<TimeEntry>& entries, const QString& zone) {
    QHash<QDate, qint64> byDay;
    for (const TimeEntry& entry : entries)
        byDay[TimezoneService::convertToTimezone(entry.checkInAt, zone).date()] += entryMinutes(entry);
    return byDay;
}

int HoursCalendar::monthRows(const QDate& month) {
    const QDate first(month.year(), month.month(), 1);
    return (first.daysInMonth() + first.dayOfWeek() - 1 + 6) / 7;
}

bool HoursCalendar::canGoForward() const {
    const QDate today = hoursToday();
    if (state_.weekly) return state_.weekStart != calendar_day::mondayOf(today);
    return !(state_.month.year() == today.year() && state_.month.month() == today.month());
}

void HoursCalendar::changed() {
    if (changed_) changed_(state_);
}

void HoursCalendar::setWeekly(bool weekly) {
    state_.weekly = weekly;
    state_.selectedDay.reset();
    changed();
}

void HoursCalendar::moveMonth(int months) {
    if (months > 0 && !canGoForward()) return;
    state_.month = state_.month.addMonths(months);
    state_.selectedDay.reset();
    changed();
}

void HoursCalendar::moveWeek(int weeks) {
    if (weeks > 0 && !canGoForward()) return;
    // By calendar days: the week start stays a Monday whatever clock change lies between.
    state_.weekStart = calendar_day::addDays(state_.weekStart, qint64(weeks) * 7);
    state_.selectedDay.reset();
    changed();
}

void HoursCalendar::tapDay(const QDate& day) {
    if (state_.selectedDay == day)
        state_.selectedDay.reset();
    else
        state_.selectedDay = day;
    changed();
}

QWidget* HoursCalendar::header() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    icon->setPixmap(
        glyphPixmap(state_.weekly ? kHoursWeekGlyph : Glyph::calendarMonth, 20, colors[u"primary"]));
    auto* title = new QLabel(state_.weekly ? t.weeklyHours() : t.monthlyHours(), box);
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    row->addWidget(icon);
    row->addWidget(title, 1);
    QPushButton* back = hoursArrow(kHoursChevronLeftGlyph, QStringLiteral("hoursPrevious"), box);
    QPushButton* next = hoursArrow(Glyph::chevronRight, QStringLiteral("hoursNext"), box);
    next->setEnabled(canGoForward());
    QString range;
    if (state_.weekly) {
        const QDate last = calendar_day::addDays(state_.weekStart, 6);
        range = date_text::withSkeleton(QDateTime(state_.weekStart, QTime(12, 0)), localeTag_,
                                        QStringLiteral("MMMd")) +
                QStringLiteral(" – ") +
                date_text::withSkeleton(QDateTime(last, QTime(12, 0)), localeTag_, QStringLiteral("MMMd"));
        connect(back, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { moveWeek(-1); }, Qt::QueuedConnection);
        });
        connect(next, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { moveWeek(1); }, Qt::QueuedConnection);
        });
    } else {
        range = date_text::withSkeleton(QDateTime(state_.month, QTime(12, 0)), localeTag_,
                                        QStringLiteral("yMMM"));
        connect(back, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { moveMonth(-1); }, Qt::QueuedConnection);
        });
        connect(next, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { moveMonth(1); }, Qt::QueuedConnection);
        });
    }
    auto* period = new QLabel(range, box);
    period->setObjectName(QStringLiteral("hoursPeriod"));
    styleLabel(period, TextRole::labelLarge, {}, QFont::DemiBold);
    row->addWidget(back);
    row->addWidget(period);
    row->addWidget(next);
    return box;
}

QWidget* HoursCalendar::monthGrid(const QHash<QDate, qint64>& minutes) {
    const HmColors& colors = hmColors(this);
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const char* const letters[] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int j = 0; j < 7; ++j) {
        auto* letter = new QLabel(QString::fromLatin1(letters[j]), box);
        letter->setAlignment(Qt::AlignCenter);
        styleLabel(letter, TextRole::labelSmall, colors[u"muted"], QFont::DemiBold);
        grid->addWidget(letter, 0, j);
    }
    const QDate first = state_.month;
    const int offset = first.dayOfWeek();
    const QDate today = hoursToday();
    const QColor primary = colors[u"primary"];
    for (int i = 0; i < monthRows(first); ++i) {
        for (int j = 0; j < 7; ++j) {
            const int d = 7 * i + j - offset + 2;
            if (d < 1 || d > first.daysInMonth()) continue;
            const QDate day(first.year(), first.month(), d);
            const qint64 m = minutes.value(day);
            const bool selected = state_.selectedDay == day;
            const bool isToday = day == today;
            auto* cell = new QPushButton(box);
            cell->setObjectName(QStringLiteral("hours-day-%1").arg(d));
            cell->setFixedHeight(40);
            QColor fill = Qt::transparent;
            if (selected) {
                fill = primary;
                fill.setAlphaF(0.15);
            } else if (m > 0) {
                fill = kHoursGreen;
                fill.setAlphaF(hoursShade(m));
            }
            cell->setProperty("shade", m > 0 && !selected ? hoursShade(m) : 0.0);
            stylePlainButton(
                cell, QStringLiteral(
                          "QPushButton { text-align: center; font-size: 12px; min-height: 40px; background: "
                          "%1; border: %2; border-radius: 2px; color: %3; "
                          "font-weight: %4; }")
                          .arg(fill.name(QColor::HexArgb),
                               selected || isToday ? QStringLiteral("2px solid ") + primary.name()
                                                   : QStringLiteral("none"),
                               (selected ? primary
                                : m < 1  ? colors[u"muted"]
                                         : kHoursDarkGreen)
                                   .name(),
                               selected || isToday ? QStringLiteral("700") : QStringLiteral("500")));
            cell->setText(m > 0 ? QStringLiteral("%1\n%2").arg(d).arg(hoursFigure(m)) : QString::number(d));
            connect(cell, &QPushButton::clicked, this, [this, day] {
                QMetaObject::invokeMethod(
                    this, [this, day] { tapDay(day); }, Qt::QueuedConnection);
            });
            grid->addWidget(cell, i + 1, j);
        }
    }
    return box;
}

QWidget* HoursCalendar::weekBars(const QHash<QDate, qint64>& minutes) {
    const HmColors& colors = hmColors(this);
    const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    qint64 most = 0;
    for (int k = 0; k < 7; ++k) most = qMax(most, minutes.value(calendar_day::addDays(state_.weekStart, k)));
    const QDate today = hoursToday();
    const QColor primary = colors[u"primary"];
    for (int k = 0; k < 7; ++k) {
        const QDate day = calendar_day::addDays(state_.weekStart, k);
        const qint64 m = minutes.value(day);
        const bool marked = day == today || state_.selectedDay == day;
        auto* row = new QPushButton(box);
        row->setObjectName(QStringLiteral("hours-weekday-%1").arg(k + 1));
        stylePlainButton(row, QStringLiteral("QPushButton { min-height: 30px; }"));
        row->setFixedHeight(30);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(QString::fromLatin1(names[k]), row);
        name->setFixedWidth(36);
        styleLabel(name, TextRole::labelSmall, marked ? primary : colors[u"muted"],
                   marked ? QFont::Bold : QFont::Medium);
        auto* bar = new QProgressBar(row);
        bar->setObjectName(QStringLiteral("hoursBar"));
        bar->setTextVisible(false);
        bar->setFixedHeight(24);
        bar->setRange(0, 1000);
        const double ratio = m > 0 && most >= 1 ? std::clamp(double(m) / double(most), 0.02, 1.0) : 0.0;
        bar->setValue(int(std::lround(ratio * 1000)));
        QColor fill = kHoursGreen;
        const double hours = double(m) / 60.0;
        fill.setAlphaF(hours >= 8 ? 0.7 : hours >= 4 ? 0.4 : 0.25);
        bar->setStyleSheet(
            QStringLiteral("QProgressBar { background: %1; border: %2; border-radius: 2px; } "
                           "QProgressBar::chunk { background: %3; border-radius: 2px; }")
                .arg(colors[u"surface-2"].name(),
                     marked ? QStringLiteral("1.5px solid ") + primary.name() : QStringLiteral("none"),
                     fill.name(QColor::HexArgb)));
        auto* figure = new QLabel(m < 1 ? QStringLiteral("—") : hoursFigure(m), row);
        figure->setFixedWidth(44);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        styleLabel(figure, TextRole::labelSmall, m < 1 ? colors[u"muted"] : kHoursMidGreen, QFont::DemiBold);
        line->addWidget(name);
        line->addWidget(bar, 1);
        line->addWidget(figure);
        connect(row, &QPushButton::clicked, this, [this, day] {
            QMetaObject::invokeMethod(
                this, [this, day] { tapDay(day); }, Qt::QueuedConnection);
        });
        column->addWidget(row);
    }
    return box;
}

QWidget* HoursCalendar::totalRow(qint64 minutes) {
    const AppLocalizations& t = uiTexts();
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 8, 0, 0);
    auto* caption = new QLabel(t.totalTime(), box);
    styleLabel(caption, TextRole::bodyMedium, {}, QFont::Medium);
    auto* value = new QLabel(minutes < 1 ? t.noHours() : time_clock_rules::hoursMinutesText(minutes), box);
    value->setObjectName(QStringLiteral("hoursTotal"));
    styleLabel(value, TextRole::titleSmall, hmColors(this)[u"primary"], QFont::Bold);
    row->addWidget(caption, 1);
    row->addWidget(value);
    return box;
}

void HoursCalendar::show(const state::AsyncValue<WholeList<TimeEntry>>& entries, const QString& userZone,
                         const QString& localeTag) {
    localeTag_ = localeTag;
    clearLayoutLater(column_);
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* switcher = new QWidget;
    auto* switchRow = new QHBoxLayout(switcher);
    switchRow->setContentsMargins(0, 0, 0, 0);
    switchRow->setSpacing(0);
    const std::pair<bool, QString> segments[] = {{false, t.monthlyHours()}, {true, t.weeklyHours()}};
    for (const auto& [weekly, label] : segments) {
        auto* segment = new QPushButton(label, switcher);
        segment->setObjectName(weekly ? QStringLiteral("hoursWeekly") : QStringLiteral("hoursMonthly"));
        segment->setCheckable(true);
        segment->setChecked(state_.weekly == weekly);
        segment->setIcon(glyphIcon(weekly ? kHoursWeekGlyph : Glyph::calendarMonth, 16, colors[u"ink"]));
        stylePlainButton(
            segment,
            QStringLiteral(
                "QPushButton { text-align: center; border: 1px solid %1; padding: 6px; } QPushButton:checked "
                "{ background: %2; font-weight: 600; }")
                .arg(colors[u"line"].name(), colors[u"info-soft"].name()));
        connect(segment, &QPushButton::clicked, this, [this, weekly = weekly] {
            QMetaObject::invokeMethod(
                this, [this, weekly] { setWeekly(weekly); }, Qt::QueuedConnection);
        });
        switchRow->addWidget(segment, 1);
    }
    column_->addWidget(switcher);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("hoursCard"));
    card->setStyleSheet(
        QStringLiteral("#hoursCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* inner = new QVBoxLayout(card);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->addWidget(header());
    if (entries.hasValue()) {
        const QHash<QDate, qint64> minutes = minutesByDay(entries.value().items, userZone);
        qint64 total = 0;
        for (const TimeEntry& entry : entries.value().items) total += entryMinutes(entry);
        inner->addWidget(state_.weekly ? weekBars(minutes) : monthGrid(minutes));
        auto* rule = new QFrame(card);
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
        inner->addWidget(rule);
        inner->addWidget(totalRow(total));
    } else if (entries.hasError()) {
        inner->addWidget(new ErrorState({{}, friendlyErrorMessage(entries.error()), {}, 48, true}));
    } else {
        auto* waiting = new QWidget;
        waiting->setFixedHeight(200);
        auto* center = new QVBoxLayout(waiting);
        center->addWidget(new AppLoader(40, {}, {}), 0, Qt::AlignCenter);
        inner->addWidget(waiting);
    }
    column_->addWidget(card);
}

}  // namespace hm
