#include "presentation/features/calendar/workload/daily_workload_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "core/state/provider_container.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/workload_figures.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

DailyWorkloadStrip::DailyWorkloadStrip(state::ProviderContainer& container,
                                       const QList<ScheduledActivity>& activities, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dailyWorkloadStrip"));
    const CountsAsMap countsAs = workloadCountsAs(container.read(activeCompanyActivityTypesProvider));
    const DailyWorkload workload = dayWorkload(activities, countsAs);
    if (workload.buckets.empty()) {
        setFixedHeight(0);
        hide();
        return;
    }
    const auto settings = container.read(calendarSettingsProvider(QString()));
    const OrderedTextMap<double> targets = settings.hasValue() && !settings.hasError()
                                               ? settings.value().dailySqftTargets
                                               : OrderedTextMap<double>();
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#dailyWorkloadStrip { background: %1; border-bottom: 1px solid %2; }")
                      .arg(hmColors(this)[u"surface-2"].name(), hmColors(this)[u"line"].name()));
    const AppLocalizations& t = uiTexts();
    auto* row = new WrapLayout(this, 14, 4);
    row->setContentsMargins(12, 6, 12, 6);
    auto* stops = new QLabel(t.stopsCount(workload.stops), this);
    stops->setStyleSheet(QStringLiteral("font-weight: 700;"));
    row->addWidget(stops);
    if (workload.unmeasured() > 0) {
        auto* missing = new QLabel(t.withoutDrawingShort(workload.unmeasured()), this);
        missing->setStyleSheet(
            QStringLiteral("font-style: italic; color: %1;").arg(hmColors(this)[u"muted"].name()));
        row->addWidget(missing);
    }
    for (const auto& [key, bucket] : workload.sortedByType()) {
        const ActivityTypeChrome chrome = activity_look::activityTypeChromeForKey(container, key);
        const auto target = targets.find(key);
        const bool hasTarget = target != targets.end() && target->second > 0;
        QString text = chrome.label + QStringLiteral(" (") + QString::number(bucket.count) +
                       QStringLiteral(") ") + formatSqft(bucket.sqft);
        if (hasTarget) text += QStringLiteral(" / ") + formatSqft(target->second);
        const bool over = hasTarget && bucket.sqft > target->second;
        auto* chip = new QWidget(this);
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(6);
        auto* dot = new QLabel(chip);
        dot->setFixedSize(8, 8);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(chrome.color.name()));
        chipRow->addWidget(dot);
        auto* label = new QLabel(text, chip);
        label->setTextFormat(Qt::PlainText);
        if (over) label->setStyleSheet(QStringLiteral("color: #BF2E28; font-weight: 700;"));
        chipRow->addWidget(label);
        row->addWidget(chip);
        chips_ << text;
    }
}

void DailyWorkloadStrip::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (shellTargetRouter().push) shellTargetRouter().push(QStringLiteral("/calendar/workload"));
}

}  // namespace hm
