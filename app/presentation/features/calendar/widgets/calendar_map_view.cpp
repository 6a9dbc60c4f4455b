#include "presentation/features/calendar/widgets/calendar_map_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/day_schedule.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

CalendarMapView::CalendarMapView(state::ProviderContainer& container, Period period, QWidget* parent)
    : QWidget(parent), container_(container), period_(std::move(period)), watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarMapView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    auto* title = new QLabel(period_.title, this);
    title->setObjectName(QStringLiteral("calendarMapTitle"));
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    summary_ = new QLabel(this);
    styleLabel(summary_, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(summary_);
    UniversalMapOptions options;
    options.showZoomControls = true;
    options.scrollWheelZoom = true;
    options.zoom = 10;
    map_ = new UniversalMap(options, this);
    column->addWidget(map_, 1);
    watcher_->watch(container_,
                    paintedCalendarDataProvider(
                        CalendarDataKey{period_.assignedUserIds, period_.first, period_.last, {}}),
                    [this](const auto&) { showActivities(); });
}

void CalendarMapView::open(QWidget* context, state::ProviderContainer& container, Period period) {
    auto* dialog = new EmbeddedScreenDialog(
        [&container, period] { return new CalendarMapView(container, period); }, context->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CalendarMapView::showActivities() {
    const auto calendar = container_.read(paintedCalendarDataProvider(
        CalendarDataKey{period_.assignedUserIds, period_.first, period_.last, {}}));
    if (!calendar.hasValue()) return;
    QList<MapMarkerData> markers;
    QSet<QString> seen;
    int unplaced = 0;
    double latitudes = 0;
    double longitudes = 0;
    for (const auto& [day, list] : calendar.value()) {
        for (const ScheduledActivity& activity : day_schedule::ofTypes(list, period_.typeKeys)) {
            // A carried-over activity is one stop, however many days it is painted on.
            if (seen.contains(activity.id)) continue;
            seen.insert(activity.id);
            if (!activity.latitude || !activity.longitude) {
                ++unplaced;
                continue;
            }
            MapMarkerData marker;
            marker.id = activity.id;
            marker.latitude = *activity.latitude;
            marker.longitude = *activity.longitude;
            marker.color = activity_look::scheduledActivityColor(container_, activity);
            marker.caption = activity.project && activity.project->client
                                 ? activity.project->client->name
                                 : activity_look::scheduledActivityTypeLabel(container_, activity);
            marker.onTap = [this, activity] { openCalendarActivity(this, activity); };
            markers.append(marker);
            latitudes += marker.latitude;
            longitudes += marker.longitude;
        }
    }
    placed_ = int(markers.size());
    summary_->setText(uiTexts().activitiesCount(placed_ + unplaced));
    if (!markers.isEmpty()) map_->moveTo(GeoPoint{latitudes / placed_, longitudes / placed_}, map_->zoom());
    map_->setMarkers(markers);
}

}  // namespace hm
