#include "presentation/features/calendar/widgets/calendar_day_sections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "core/config/api_constants.h"
#include "core/utils/contact_links.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QWidget* daySectionFrame(const QString& title, const QColor& titleColor, const QString& name, QWidget* parent,
                         QVBoxLayout** rows) {
    auto* section = new QWidget(parent);
    section->setObjectName(name);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(16, 4, 16, 4);
    column->setSpacing(4);
    auto* heading = new QLabel(title, section);
    styleLabel(heading, TextRole::titleSmall, titleColor, 700);
    column->addWidget(heading);
    *rows = column;
    return section;
}

TappableRow* daySectionRow(QWidget* parent, const QColor& accent, const QString& name) {
    auto* row = new TappableRow(parent);
    row->setObjectName(name);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMinimumHeight(36);
    QColor tint = accent;
    tint.setAlphaF(0.08);
    // Only the row is tinted, not the labels inside it.
    row->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-radius: 6px; }").arg(name, tint.name(QColor::HexArgb)));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 6, 10, 6);
    return row;
}

}  // namespace

QWidget* calendarDueTodaySection(const QList<FinancialTransaction>& items, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    QWidget* section =
        daySectionFrame(uiText(&AppLocalizations::financialsDueToday, "Due today"), hmColors(parent)[u"ink"],
                        QStringLiteral("calendarDueToday"), parent, &rows);
    for (const FinancialTransaction& item : items) {
        const bool payable = item.type == QLatin1String("payable");
        const QColor color = QColor::fromRgb(payable ? HmFixed::kDanger : HmFixed::kSuccess);
        TappableRow* row = daySectionRow(section, color, QStringLiteral("calendarDueRow"));
        auto* line = static_cast<QHBoxLayout*>(row->layout());
        auto* arrow = new QLabel(row);
        arrow->setPixmap(
            glyphIcon(payable ? Glyph::arrowUpward : Glyph::arrowDownward, 16, color).pixmap(16, 16));
        line->addWidget(arrow);
        auto* description = new QLabel(item.description, row);
        description->setTextFormat(Qt::PlainText);
        line->addWidget(description, 1);
        auto* amount = new QLabel(QString::number(item.amount, 'f', 2), row);
        styleLabel(amount, TextRole::labelLarge, color, 700);
        line->addWidget(amount);
        const QString id = item.id;
        QObject::connect(row, &TappableRow::clicked, row, [id] {
            navigateFromShell(QStringLiteral("/financial/detail/") + ApiConstants::segment(id), true);
        });
        rows->addWidget(row);
    }
    return section;
}

QWidget* calendarGoogleEventsSection(const QList<GoogleCalendarEvent>& events, QWidget* parent) {
    const QColor blue = QColor::fromRgba(google_event_links::kGoogleBlue);
    QVBoxLayout* rows = nullptr;
    QWidget* section = daySectionFrame(QStringLiteral("Google Calendar"), blue,
                                       QStringLiteral("calendarGoogleSection"), parent, &rows);
    for (const GoogleCalendarEvent& event : events) {
        TappableRow* row = daySectionRow(section, blue, QStringLiteral("calendarGoogleRow"));
        auto* line = static_cast<QHBoxLayout*>(row->layout());
        auto* icon = new QLabel(row);
        icon->setPixmap(glyphIcon(Glyph::event, 16, blue).pixmap(16, 16));
        line->addWidget(icon);
        auto* title = new QLabel(event.title, row);
        title->setTextFormat(Qt::PlainText);
        line->addWidget(title, 1);
        if (const auto time = event.startTime(); time && !event.allDay) {
            auto* when = new QLabel(*time, row);
            styleLabel(when, TextRole::labelLarge, blue, 600);
            line->addWidget(when);
        }
        const std::optional<QString> link = event.htmlLink;
        QObject::connect(row, &TappableRow::clicked, row, [link] {
            if (link && !link->isEmpty()) contact_links::launchWebUri(QUrl(*link));
        });
        rows->addWidget(row);
    }
    return section;
}

}  // namespace hm
