#include "presentation/features/location_tracking/team_map_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/location/user_location_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/location_tracking/team_locations_state.h"
#include "presentation/features/location_tracking/team_map_layout.h"
#include "presentation/features/location_tracking/team_member_panel.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

TeamMapScreen::TeamMapScreen(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    setObjectName(QStringLiteral("TeamMapScreen"));
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 8, 8, 8);
    auto* title = new QLabel(t.teamMap(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* refresh = new QToolButton(this);
    refresh->setObjectName(QStringLiteral("team-map-refresh"));
    refresh->setToolTip(t.refresh());
    refresh->setAutoRaise(true);
    refresh->setIcon(glyphIcon(Glyph::refresh, 24, hmColors(this)[u"ink"]));
    refresh->setIconSize(QSize(24, 24));
    connect(refresh, &QToolButton::clicked, this, [this] { container_.invalidate(teamLocationsProvider); });
    bar->addWidget(refresh);
    column->addLayout(bar);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(body_, 1);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, teamLocationsProvider, [this](const auto&) { showState(); });
    watcher->watch(container_, userLocationProvider, [this](const auto&) { showState(); });
    watcher->watch(container_, authProvider, [this](const auto&) { showState(); });
}

QString TeamMapScreen::currentUserId() const {
    const signin::AuthState auth = container_.read(authProvider);
    return auth.user ? auth.user->id : QString();
}

void TeamMapScreen::showState() {
    const auto team = container_.read(teamLocationsProvider);
    const auto place = [this](QWidget* widget) {
        if (content_ == widget) return;
        if (content_) content_->deleteLater();
        content_ = widget;
        body_->addWidget(widget, 1);
    };
    if (team.hasError() && !team.isLoading()) {
        map_ = nullptr;
        ErrorStateOptions options;
        options.title = uiTexts().errorLoadingTeamLocations();
        options.onRetry = [this] { container_.invalidate(teamLocationsProvider); };
        place(new ErrorState(options));
        content_->setObjectName(QStringLiteral("team-map-error"));
        return;
    }
    if (!team.hasValue()) {
        map_ = nullptr;
        place(new AppLoader(40, {}, {}));
        return;
    }
    const auto device = container_.read(userLocationProvider);
    if (device.isLoading() && !device.hasValue()) {
        map_ = nullptr;
        place(new AppLoader(40, {}, {}));
        return;
    }
    showMap(team.isLoading());
}

void TeamMapScreen::showMap(bool refreshing) {
    const AppLocalizations& t = uiTexts();
    const QList<TeamMemberLocation> team = *container_.read(teamLocationsProvider).valueOrNull();
    const auto deviceValue = container_.read(userLocationProvider);
    const std::optional<UserLocation> device =
        deviceValue.valueOrNull() ? std::optional<UserLocation>(*deviceValue.valueOrNull()) : std::nullopt;
    const QString userId = currentUserId();
    const DateTime now = DateTime::fromQDateTime(Clock::instance().now());
    QList<MapMarkerData> markers =
        TeamMapLayout::markers(team, now, userId, t.locale().languageCode, t.teamMember());
    for (MapMarkerData& marker : markers) {
        const GeoPoint at{marker.latitude, marker.longitude};
        marker.onTap = [this, at] {
            if (map_) map_->moveTo(at, 14);
        };
    }
    if (!map_) {
        const TeamMapLayout::Camera camera = TeamMapLayout::camera(team, device, userId);
        UniversalMapOptions options;
        options.latitude = camera.centre.latitude;
        options.longitude = camera.centre.longitude;
        options.zoom = camera.zoom;
        options.markers = markers;
        options.showZoomControls = true;
        options.scrollWheelZoom = true;
        if (camera.myLocation) {
            options.myLatitude = camera.myLocation->latitude;
            options.myLongitude = camera.myLocation->longitude;
        }
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("team-map"));
        auto* stack = new QVBoxLayout(holder);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        map_ = new UniversalMap(options, holder);
        map_->setObjectName(QStringLiteral("team-map-view"));
        stack->addWidget(map_, 1);
        progress_ = new QProgressBar(map_);
        progress_->setRange(0, 0);
        progress_->setTextVisible(false);
        progress_->setFixedHeight(3);
        progress_->move(0, 8);
        if (content_) content_->deleteLater();
        content_ = holder;
        body_->addWidget(holder, 1);
        overlay_ = nullptr;
    } else {
        map_->setMarkers(markers);
    }
    progress_->resize(map_->width(), 3);
    progress_->setVisible(refreshing);
    if (overlay_) overlay_->deleteLater();
    auto* layout = static_cast<QVBoxLayout*>(content_->layout());
    if (team.isEmpty()) {
        EmptyStateOptions options;
        options.icon = Glyph::people;
        options.iconSize = 48;
        options.title = t.noTeamLocationsTitle();
        options.message = t.noTeamLocationsSubtitle();
        auto* card = new QFrame(map_);
        card->setObjectName(QStringLiteral("team-map-empty"));
        card->setStyleSheet(QStringLiteral("QFrame#team-map-empty { background: %1; border-radius: 12px; }")
                                .arg(hmColors(this)[u"surface"].name()));
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->addWidget(new EmptyState(options, card));
        card->adjustSize();
        card->move(qMax(0, (map_->width() - card->width()) / 2),
                   qMax(0, (map_->height() - card->height()) / 2));
        card->show();
        overlay_ = card;
    } else {
        auto* panel = new TeamMemberPanel(team, now, userId, [this](const TeamMemberLocation& member) {
            if (map_) map_->moveTo(GeoPoint{*member.latitude, *member.longitude}, 14);
        });
        layout->addWidget(panel);
        overlay_ = panel;
    }
}

}  // namespace hm
