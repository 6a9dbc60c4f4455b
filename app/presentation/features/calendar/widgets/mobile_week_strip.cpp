#include "presentation/features/calendar/widgets/mobile_week_strip.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include "core/time/calendar_day.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

QString MobileWeekStrip::weekdayLetter(const QDate& day, const QLocale& locale) {
    return locale.toString(day, QStringLiteral("ddd")).left(1).toUpper();
}

MobileWeekStrip::MobileWeekStrip(QDate focusedDate, QDate today, std::function<void(QDate)> onDaySelected,
                                 QWidget* parent)
    : QWidget(parent), weekStart_(calendar_day::mondayOf(focusedDate)) {
    setObjectName(QStringLiteral("calendarMobileWeekStrip"));
    setAttribute(Qt::WA_StyledBackground);
    const HmColors& colors = hmColors(this);
    QColor divider = colors[u"line"];
    divider.setAlphaF(0.5);
    setStyleSheet(
        QStringLiteral("QWidget#calendarMobileWeekStrip { background: %1; border-bottom: 1px solid %2; }")
            .arg(colors[u"surface"].name(), divider.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(4);
    const QLocale locale(uiTexts().locale().tag());
    const QColor primary = colors[u"primary"];
    for (int i = 0; i < 7; ++i) {
        const QDate day = calendar_day::addDays(weekStart_, i);
        auto* cell = new QPushButton(
            weekdayLetter(day, locale) + QLatin1Char('\n') + QString::number(day.day()), this);
        cell->setObjectName(QStringLiteral("calendarStripDay"));
        cell->setProperty("calendarDay", calendar_day::key(day));
        cell->setCursor(Qt::PointingHandCursor);
        cell->setMinimumHeight(48);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QString fill = QStringLiteral("transparent");
        QString border = QStringLiteral("none");
        QColor ink = colors[u"ink"];
        if (day == today) {
            fill = primary.name();
            ink = QColor::fromRgb(HmFixed::kWhite);
        } else if (day == focusedDate) {
            QColor tint = primary;
            tint.setAlphaF(0.12);
            fill = tint.name(QColor::HexArgb);
            border = QStringLiteral("2px solid ") + primary.name();
            ink = primary;
        } else if (day.dayOfWeek() >= 6) {
            ink = colors[u"muted"];
        }
        cell->setStyleSheet(
            QStringLiteral("QPushButton#calendarStripDay { background: %1; border: %2; border-radius: 12px;"
                           " color: %3; font-weight: 700; min-height: 0; min-width: 0; padding: 2px; }")
                .arg(fill, border, ink.name()));
        QObject::connect(cell, &QPushButton::clicked, this, [onDaySelected, day] {
            if (onDaySelected) onDaySelected(day);
        });
        row->addWidget(cell, 1);
    }
}

}  // namespace hm
