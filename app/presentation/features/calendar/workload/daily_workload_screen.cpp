#include "presentation/features/calendar/workload/daily_workload_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/models/scheduling/calendar_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/state/workload_figures.h"
#include "presentation/features/calendar/workload/workload_type_row.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QFrame* workloadCard(QWidget* parent, QVBoxLayout** column) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("workloadCard"));
    card->setStyleSheet(
        QStringLiteral("#workloadCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(hmColors(parent)[u"surface"].name(), hmColors(parent)[u"line"].name()));
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(16, 14, 16, 14);
    (*column)->setSpacing(6);
    return card;
}

QWidget* workloadStat(const QString& label, const QString& value, const QString& second, QWidget* parent) {
    auto* stat = new QWidget(parent);
    stat->setMinimumWidth(150);
    auto* column = new QVBoxLayout(stat);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const QColor muted = hmColors(parent)[u"muted"];
    auto* caption = new QLabel(label, stat);
    styleLabel(caption, TextRole::bodySmall, muted);
    column->addWidget(caption);
    auto* figure = new QLabel(value, stat);
    styleLabel(figure, TextRole::titleMedium);
    figure->setStyleSheet(QStringLiteral("font-weight: 700;"));
    column->addWidget(figure);
    if (!second.isEmpty()) {
        auto* line = new QLabel(second, stat);
        styleLabel(line, TextRole::bodySmall, muted);
        column->addWidget(line);
    }
    return stat;
}

OrderedTextMap<double> workloadTargets(state::ProviderContainer& container) {
    const auto settings = container.read(calendarSettingsProvider(QString()));
    if (!settings.hasValue() || settings.hasError()) return {};
    return settings.value().dailySqftTargets;
}

}  // namespace

DailyWorkloadScreen::DailyWorkloadScreen(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    setObjectName(QStringLiteral("dailyWorkloadScreen"));
    const QDate today = Clock::instance().now().toLocalTime().date();
    monthStart_ = QDate(today.year(), today.month(), 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(24, 12, 16, 8);
    auto* title = new QLabel(uiText(&L::dailyWorkload, "Daily Workload"), bar);
    styleLabel(title, TextRole::titleLarge);
    barRow->addWidget(title, 1);
    const QColor ink = hmColors(this)[u"ink"];
    auto* previous = new QToolButton(bar);
    previous->setObjectName(QStringLiteral("workloadPreviousMonth"));
    previous->setIcon(glyphIcon(Glyph::chevronLeft, 22, ink));
    previous->setAutoRaise(true);
    previous->setToolTip(uiText(&L::previous, "Previous"));
    connect(previous, &QToolButton::clicked, this, [this] { shiftMonth(-1); });
    monthLabel_ = new QLabel(bar);
    monthLabel_->setObjectName(QStringLiteral("workloadMonth"));
    styleLabel(monthLabel_, TextRole::titleMedium);
    auto* next = new QToolButton(bar);
    next->setObjectName(QStringLiteral("workloadNextMonth"));
    next->setIcon(glyphIcon(Glyph::chevronRight, 22, ink));
    next->setAutoRaise(true);
    next->setToolTip(uiText(&L::next, "Next"));
    connect(next, &QToolButton::clicked, this, [this] { shiftMonth(1); });
    barRow->addWidget(previous);
    barRow->addWidget(monthLabel_);
    barRow->addWidget(next);
    column->addWidget(bar);
    bodyHost_ = new QVBoxLayout;
    column->addLayout(bodyHost_, 1);
    watchMonth();
}

void DailyWorkloadScreen::shiftMonth(int months) {
    monthStart_ = monthStart_.addMonths(months);
    watchMonth();
}

void DailyWorkloadScreen::watchMonth() {
    monthLabel_->setText(date_text::withPattern(QDateTime(monthStart_, QTime(0, 0)), uiTexts().locale().tag(),
                                                QStringLiteral("MMM yyyy")));
    delete watcher_;
    watcher_ = new state::Watcher(this);
    const CalendarDataKey key{{}, monthStart_, monthStart_.addDays(monthStart_.daysInMonth() - 1), {}};
    auto changed = [this](const auto&) { render(); };
    watcher_->watch(container_, calendarDataProvider(key), changed, false);
    watcher_->watch(container_, calendarSettingsProvider(QString()), changed, false);
    watcher_->watch(container_, activeCompanyActivityTypesProvider, changed, false);
    render();
}

void DailyWorkloadScreen::render() {
    if (body_) body_->deleteLater();
    dayCards_ = 0;
    const CalendarDataKey key{{}, monthStart_, monthStart_.addDays(monthStart_.daysInMonth() - 1), {}};
    const auto month = container_.read(calendarDataProvider(key));
    if (month.isLoading() && !month.hasValue()) {
        shown_ = QStringLiteral("loading");
        body_ = new AppLoader(40, {}, {}, this);
    } else if (month.hasError()) {
        shown_ = QStringLiteral("error");
        ErrorStateOptions failed;
        failed.title = uiTexts().isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error");
        failed.message = friendlyErrorMessage(month.error());
        body_ = new ErrorState(failed, this);
    } else {
        const CountsAsMap countsAs = workloadCountsAs(container_.read(activeCompanyActivityTypesProvider));
        const auto days = workloadDaysWithWork(month.value(), monthStart_, countsAs);
        if (days.empty()) {
            shown_ = QStringLiteral("empty");
            EmptyStateOptions empty;
            empty.icon = Glyph::event;
            empty.title = uiText(&L::noActivitiesScheduled, "No activities scheduled");
            body_ = new EmptyState(empty, this);
        } else {
            shown_ = QStringLiteral("days");
            auto* scroll = new QScrollArea(this);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            auto* list = new QWidget(scroll);
            auto* cards = new QVBoxLayout(list);
            cards->setContentsMargins(24, 8, 24, 24);
            cards->setSpacing(12);
            cards->addWidget(summaryCard(days));
            const OrderedTextMap<double> targets = workloadTargets(container_);
            const QString tag = uiTexts().locale().tag();
            for (const auto& [date, workload] : days) {
                QVBoxLayout* column = nullptr;
                QFrame* card = workloadCard(list, &column);
                auto* header = new QHBoxLayout;
                auto* day = new QLabel(
                    date_text::withPattern(QDateTime(date, QTime(0, 0)), tag, QStringLiteral("EEE, d MMM")),
                    card);
                day->setStyleSheet(QStringLiteral("font-weight: 700;"));
                header->addWidget(day, 1);
                header->addWidget(new QLabel(formatSqft(workload.totalSqft()) + QStringLiteral(" \u00b7 ") +
                                                 uiTexts().stopsCount(workload.stops),
                                             card));
                column->addLayout(header);
                for (const auto& [type, bucket] : workload.sortedByType()) {
                    const ActivityTypeChrome chrome =
                        activity_look::activityTypeChromeForKey(container_, type);
                    const auto target = targets.find(type);
                    column->addWidget(new WorkloadTypeRow(
                        WorkloadTypeRow::Figures{
                            chrome.label, chrome.color, bucket.sqft, bucket.count, bucket.unmeasured,
                            target == targets.end() ? std::nullopt : std::optional<double>(target->second)},
                        card));
                }
                if (workload.unmeasured() > 0) {
                    auto* missing = new QLabel(uiTexts().jobsWithoutDrawing(workload.unmeasured()), card);
                    missing->setStyleSheet(QStringLiteral("font-style: italic;"));
                    column->addWidget(missing);
                }
                cards->addWidget(card);
                ++dayCards_;
            }
            cards->addStretch(1);
            scroll->setWidget(list);
            body_ = scroll;
        }
    }
    bodyHost_->addWidget(body_, 1);
}

QWidget* DailyWorkloadScreen::summaryCard(const std::vector<std::pair<QDate, DailyWorkload>>& days) {
    const AppLocalizations& t = uiTexts();
    double templateSqft = 0;
    double installSqft = 0;
    double total = 0;
    int stops = 0;
    for (const auto& [date, workload] : days) {
        templateSqft += workload.sqftFor(QStringLiteral("template"));
        installSqft += workload.sqftFor(QStringLiteral("install"));
        total += workload.totalSqft();
        stops += workload.stops;
    }
    const int count = int(days.size());
    QVBoxLayout* column = nullptr;
    QFrame* card = workloadCard(this, &column);
    auto* title = new QLabel(uiText(&L::periodTotals, "Period totals"), card);
    styleLabel(title, TextRole::titleMedium);
    column->addWidget(title);
    auto* statsHost = new QWidget(card);
    auto* stats = new WrapLayout(statsHost, 16, 8);
    stats->setContentsMargins(0, 0, 0, 0);
    auto average = [count, &t](double sum) {
        return count >= 1 ? t.perDayAverage(formatSqft(sum / count)) : QString();
    };
    stats->addWidget(workloadStat(uiText(&L::activityTypeTemplate, "Site Visit"), formatSqft(templateSqft),
                                  average(templateSqft), statsHost));
    stats->addWidget(workloadStat(uiText(&L::installation, "Installation"), formatSqft(installSqft),
                                  average(installSqft), statsHost));
    stats->addWidget(workloadStat(QStringLiteral("Total"), formatSqft(total), QString(), statsHost));
    stats->addWidget(workloadStat(uiText(&L::stops, "stops"), QString::number(stops),
                                  t.scheduledDaysCount(count), statsHost));
    column->addWidget(statsHost);
    if (workloadTargets(container_).empty()) {
        auto* hint =
            new QLabel(uiText(&L::dailySqftTargetsHint,
                              "Set your daily sq ft average in Settings \u2192 Calendar to see how much of "
                              "each day is already taken."),
                       card);
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::bodySmall, hmColors(this)[u"muted"]);
        column->addWidget(hint);
    }
    return card;
}

}  // namespace hm
