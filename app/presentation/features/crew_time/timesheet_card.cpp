#include "presentation/features/crew_time/timesheet_card.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString sheetDayName(const Json& day, const QLocale& locale) {
    const auto it = day.find("date");
    if (it == day.end() || !it->is_string()) return {};
    const QString text = QString::fromStdString(it->get<std::string>());
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date.isValid() ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) : text;
}

bool isSheetHoliday(const Json& day) {
    const auto it = day.find("holiday");
    return it != day.end() && !it->is_null();
}

QWidget* sheetDayTile(const Json& day, const QLocale& locale, const HmColors& colors, QWidget* parent) {
    auto* tile = new QFrame(parent);
    const bool holiday = isSheetHoliday(day);
    tile->setObjectName(holiday ? QStringLiteral("tc-day-holiday") : QStringLiteral("tc-day"));
    QColor fill = holiday ? colors[u"warning"] : colors[u"line"];
    fill.setAlphaF(holiday ? 0.22 : 0.45);
    tile->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 8px; }")
                            .arg(tile->objectName(), fill.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(4, 6, 4, 6);
    column->setSpacing(2);
    auto* name = new QLabel(sheetDayName(day, locale), tile);
    name->setAlignment(Qt::AlignCenter);
    styleLabel(name, TextRole::labelSmall, colors[u"muted"]);
    column->addWidget(name);
    auto* hours = new QLabel(TimesheetRow::dayHours(day), tile);
    hours->setAlignment(Qt::AlignCenter);
    styleLabel(hours, TextRole::bodyMedium, {}, QFont::DemiBold);
    column->addWidget(hours);
    return tile;
}

}  // namespace

TimesheetCard::TimesheetCard(const TimesheetRow& row, bool selected, const QString& languageCode,
                             Actions actions, QWidget* parent)
    : QFrame(parent) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QString id = QString::number(row.userId());
    setObjectName(QStringLiteral("tc-sheet-") + id);
    setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                      .arg(objectName(), colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    if (row.isApproved()) {
        auto* lock = new QLabel(this);
        lock->setObjectName(QStringLiteral("tc-locked-") + id);
        lock->setPixmap(glyphPixmap(Glyph::lockOutline, 22, colors[u"primary"]));
        header->addWidget(lock);
    } else if (row.isBlocked()) {
        auto* warning = new QLabel(this);
        warning->setObjectName(QStringLiteral("tc-blocked-") + id);
        warning->setPixmap(glyphPixmap(Glyph::warningAmber, 22, colors[u"danger"]));
        header->addWidget(warning);
    } else {
        auto* tick = new QCheckBox(this);
        tick->setObjectName(QStringLiteral("tc-select-") + id);
        tick->setChecked(selected);
        connect(tick, &QCheckBox::toggled, this, [select = actions.select](bool on) {
            if (select) select(on);
        });
        header->addWidget(tick);
    }
    auto* name = new QLabel(row.name(), this);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleMedium);
    header->addWidget(name, 1);
    auto* total = new QLabel(TimesheetRow::hours(row.total("total")) + QStringLiteral(" h"), this);
    total->setObjectName(QStringLiteral("tc-total-") + id);
    styleLabel(total, TextRole::titleMedium, {}, QFont::Bold);
    header->addWidget(total);
    column->addLayout(header);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(6);
    const QLocale locale(languageCode);
    for (const JsonValue& day : row.days())
        strip->addWidget(sheetDayTile(day.get(), locale, colors, this), 1);
    column->addLayout(strip);

    QStringList totals{t.tcRegular() + u' ' + TimesheetRow::hours(row.total("regular")),
                       t.tcOvertime() + u' ' + TimesheetRow::hours(row.total("overtime"))};
    if (row.total("double") > 0)
        totals.append(t.tcDouble() + u' ' + TimesheetRow::hours(row.total("double")));
    auto* split = new QLabel(totals.join(QStringLiteral("    ")), this);
    split->setObjectName(QStringLiteral("tc-split-") + id);
    split->setWordWrap(true);
    styleLabel(split, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(split);

    QStringList issues;
    if (row.pendingReviews() > 0) issues.append(t.tcPendingReviews(QString::number(row.pendingReviews())));
    if (row.openEntries() > 0) issues.append(t.tcOpenShifts(QString::number(row.openEntries())));
    if (row.outsideFence() > 0) issues.append(t.tcOutsideCount(QString::number(row.outsideFence())));
    if (!issues.isEmpty()) {
        auto* line = new QLabel(issues.join(QStringLiteral(" · ")), this);
        line->setObjectName(QStringLiteral("tc-issues-") + id);
        line->setWordWrap(true);
        styleLabel(line, TextRole::bodyMedium, colors[u"danger"]);
        column->addWidget(line);
    }

    if (row.isApproved()) {
        auto* footer = new QHBoxLayout;
        auto* by = new QLabel(t.tcApprovedBy(row.approvedBy()), this);
        by->setTextFormat(Qt::PlainText);
        styleLabel(by, TextRole::bodyMedium, colors[u"muted"]);
        footer->addWidget(by, 1);
        auto* reopen = new QPushButton(t.tcReopen(), this);
        reopen->setObjectName(QStringLiteral("tc-reopen-") + id);
        reopen->setFlat(true);
        reopen->setCursor(Qt::PointingHandCursor);
        reopen->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; font-weight: 600; padding: 6px 12px; }")
                .arg(colors[u"primary"].name()));
        connect(reopen, &QPushButton::clicked, this, [reopenWeek = actions.reopen] {
            if (reopenWeek) reopenWeek();
        });
        footer->addWidget(reopen);
        column->addLayout(footer);
    } else {
        auto* approve = new QPushButton(glyphIcon(Glyph::checkCircle, 20, Qt::white), t.tcApprove(), this);
        approve->setObjectName(QStringLiteral("tc-approve-") + id);
        approve->setMinimumHeight(56);
        approve->setEnabled(!row.isBlocked() && bool(actions.approve));
        stylePunchButton(approve, colors[u"primary"], true);
        connect(approve, &QPushButton::clicked, this, [approveWeek = actions.approve] {
            if (approveWeek) approveWeek();
        });
        column->addWidget(approve);
    }
}

}  // namespace hm
