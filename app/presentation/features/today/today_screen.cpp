#include "presentation/features/today/today_screen.h"
#include "presentation/features/time_clock/in_app_punch.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/controls/haptic_refresh_indicator.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/today/today_day_row.h"
#include "presentation/features/today/today_feed.h"
#include "presentation/features/today/today_lines.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shell/marks/hm_flag_line.h"
#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/shell/marks/hm_section_head.h"
#include "presentation/shell/marks/hm_title.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

QLabel* mutedText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(hmMarkFont(15, 400));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(parent)[u"muted"].name()));
    return label;
}

// A row that opens something: content at the left, a chevron at the right, a divider below.
class TapRow : public QFrame {
public:
    TapRow(std::function<void()> onTap, QWidget* parent) : QFrame(parent), onTap_(std::move(onTap)) {
        setObjectName(QStringLiteral("todayRow"));
        setMinimumHeight(56);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#todayRow { border: none; border-bottom: 1px solid %1; }")
                          .arg(hmColors(this)[u"line"].name()));
        row = new QHBoxLayout(this);
        row->setContentsMargins(0, 8, 0, 8);
        row->setSpacing(12);
    }
    void finish() {
        auto* chevron = new QLabel(this);
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 20, hmColors(this)[u"muted"]));
        row->addWidget(chevron);
    }
    QHBoxLayout* row;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

QString todayText(const QDate& today, const AppLocalizations& l10n) {
    const QLocale locale(l10n.locale().tag());
    if (l10n.isPortugueseOrSpanish()) return locale.toString(today, QStringLiteral("ddd, d MMM"));
    return locale.toString(today, QStringLiteral("ddd, MMM d"));
}

}  // namespace

TodayScreen::TodayScreen(state::ProviderContainer& container, QWidget* parent, CardFactory topCard)
    : TodayScreen(&container, parent, std::move(topCard)) {}

TodayScreen::TodayScreen(QWidget* parent) : TodayScreen(nullptr, parent, {}) {}

TodayScreen::TodayScreen(state::ProviderContainer* container, QWidget* parent, CardFactory topCard)
    : QWidget(parent), topCard_(std::move(topCard)) {
    setObjectName(QStringLiteral("TodayScreen"));
    feed_ = new TodayFeed(
        container, [this] { redraw(); }, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    indicator_ = new HapticRefreshIndicator(
        scroll_,
        [this]() -> QCoro::Task<void> {
            refresh();
            co_return;
        },
        this);
    outer->addWidget(indicator_);
    redraw();
}

void TodayScreen::refresh() {
    feed_->refresh();
}

void TodayScreen::redraw() {
    data_ = feed_->read();
    const AppLocalizations& l10n = AppLocalizations::of();
    const HmColors& colors = hmColors(this);
    // A redraw replaces the page; the reader keeps their place in it.
    const int scrolled = scroll_->verticalScrollBar()->value();

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("todayPage"));
    page->setStyleSheet(QStringLiteral("#todayPage { background: %1; }").arg(colors[u"ground"].name()));
    auto* holder = new QHBoxLayout(page);
    const int inset = AppScaffold::isWideWidth(AppScaffold::windowWidthFor(this)) ? 32 : 16;
    holder->setContentsMargins(inset, 24, inset, 32);
    auto* columnWidget = new QWidget(page);
    columnWidget->setMaximumWidth(880);
    holder->addWidget(columnWidget, 1, Qt::AlignTop);
    auto* column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* date = new QLabel(todayText(data_.today, l10n), columnWidget);
    date->setObjectName(QStringLiteral("todayDate"));
    date->setFont(hmMarkFont(16, 600));
    date->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
    auto* titleRow = new QHBoxLayout;
    if (QToolButton* menu = AppScaffold::mobileMenuButton(this, columnWidget))
        titleRow->addWidget(menu, 0, Qt::AlignBottom);
    titleRow->addWidget(new HmTitle(l10n.hmToday(), date, columnWidget), 1);
    column->addLayout(titleRow);

    if (data_.hasCompany && data_.timeClockEnabled) {
        auto* clock = new QPushButton(data_.onTheClock ? l10n.hmClockOut() : l10n.hmClockIn(), columnWidget);
        clock->setObjectName(QStringLiteral("todayClock"));
        clock->setMinimumHeight(64);
        clock->setFont(hmMarkFont(20, 700));
        if (data_.onTheClock) {
            clock->setStyleSheet(
                QStringLiteral("QPushButton { border: 2px solid %1; color: %1; background: transparent; }")
                    .arg(colors[u"ink"].name()));
        } else {
            clock->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; background: %2; }")
                                     .arg(colors[u"on-signal"].name(), colors[u"signal"].name()));
        }
        const bool on = data_.onTheClock;
        connect(clock, &QPushButton::clicked, this, [on] {
            if (!on) InAppPunch::request();
            navigateFromShell(on ? QStringLiteral("/time-clock") : QStringLiteral("/time-clock?punch=1"),
                              true);
        });
        column->addSpacing(16);
        column->addWidget(clock);
        if (on) {
            column->addSpacing(8);
            column->addWidget(mutedText(l10n.hmOnTheClock(), columnWidget));
        }
    }

    if (data_.hasCompany && topCard_) {
        if (QWidget* card = topCard_(columnWidget)) column->addWidget(card);
    }
    column->addWidget(new HmSectionHead(l10n.hmNeedsYou(), columnWidget));
    const QList<NeedsYouLine> lines = TodayLines::needsYou(data_, l10n);
    for (const NeedsYouLine& line : lines) {
        const NeedsYouLine target = line;
        column->addWidget(new HmFlagLine(
            line.message, line.action, [target] { navigateFromShell(target.location, target.push); },
            columnWidget));
    }
    if (lines.isEmpty()) {
        column->addSpacing(12);
        column->addWidget(mutedText(l10n.hmAllClear(), columnWidget));
    }

    column->addWidget(new HmSectionHead(l10n.hmTodaysWork(), columnWidget));
    for (const TodayJobTask& task : data_.jobTasks) {
        const QString projectId = task.projectId;
        auto* row = new TapRow(
            [projectId] { navigateFromShell(QStringLiteral("/job-schedule/") + projectId); }, columnWidget);
        auto* name = new QLabel(task.name, row);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setFont(hmMarkFont(16, 500));
        row->row->addWidget(name, 1);
        row->row->addWidget(mutedText(task.projectName, row));
        row->finish();
        column->addWidget(row);
    }
    addActivities(column);
    column->addStretch(1);
    scroll_->setWidget(page);
    scroll_->verticalScrollBar()->setValue(scrolled);
}

void TodayScreen::addActivities(QVBoxLayout* column) {
    const AppLocalizations& l10n = AppLocalizations::of();
    QWidget* parent = column->parentWidget();
    if (data_.activitiesLoading && data_.activities.isEmpty() && data_.jobTasks.isEmpty()) {
        auto* loading = new AppLoader(32, {}, {}, parent);
        loading->setObjectName(QStringLiteral("todayLoading"));
        column->addSpacing(24);
        column->addWidget(loading, 0, Qt::AlignHCenter);
        return;
    }
    if (data_.activities.isEmpty() && data_.jobTasks.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 12, 0, 0);
        QLabel* nothing = mutedText(l10n.hmNothingToday(), parent);
        // One short sentence beside its button: wrapping would squeeze it to the button's height.
        nothing->setWordWrap(false);
        row->addWidget(nothing);
        auto* open = new QPushButton(l10n.hmOpenSchedule(), parent);
        open->setObjectName(QStringLiteral("todayOpenSchedule"));
        open->setFlat(true);
        open->setCursor(Qt::PointingHandCursor);
        open->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 700; border: none; "
                                           "background: transparent; padding: 4px 8px; }")
                                .arg(hmColors(parent)[u"signal"].name()));
        connect(open, &QPushButton::clicked, this, [] { navigateFromShell(QStringLiteral("/calendar")); });
        row->addWidget(open);
        row->addStretch(1);
        column->addLayout(row);
        return;
    }
    for (const ScheduledActivity& activity : TodayLines::sortedActivities(data_.activities)) {
        const QString id = activity.id;
        column->addWidget(new TodayDayRow(
            activity, [id] { navigateFromShell(QStringLiteral("/calendar/activity/") + id, true); }, parent));
    }
}

}  // namespace hm
