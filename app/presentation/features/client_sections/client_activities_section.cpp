#include "presentation/features/client_sections/client_activities_section.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "core/utils/date_formatter.h"
#include "data/models/project/project_extensions.h"
#include "data/state/crm/client_record_lists_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/activity_status_text.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr QRgb kUpcomingBlue = 0xFF2196F3;

ClientActivitiesSection::CreateDialog& createDialog() {
    static ClientActivitiesSection::CreateDialog dialog;
    return dialog;
}

std::optional<QDate> dayOf(const ScheduledActivity& activity) {
    if (!activity.scheduledDate) return std::nullopt;
    const DateTime& value = *activity.scheduledDate;
    return QDate(value.year(), value.month(), value.day());
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

}  // namespace

void ClientActivitiesSection::setCreateDialog(CreateDialog dialog) {
    createDialog() = std::move(dialog);
}

ActivityGroups ClientActivitiesSection::split(const QList<ScheduledActivity>& activities,
                                              const QDate& today) {
    ActivityGroups groups;
    for (const ScheduledActivity& activity : activities) {
        const bool closed = activity.status == ScheduledActivityStatus::completed ||
                            activity.status == ScheduledActivityStatus::cancelled;
        const std::optional<QDate> day = dayOf(activity);
        if (!closed && (!day || *day >= today)) {
            groups.upcoming.append(activity);
        } else {
            groups.past.append(activity);
        }
    }
    const auto moment = [](const ScheduledActivity& a) { return a.scheduledDate->microsecondsSinceEpoch(); };
    std::stable_sort(groups.upcoming.begin(), groups.upcoming.end(),
                     [&](const ScheduledActivity& a, const ScheduledActivity& b) {
                         if (!a.scheduledDate || !b.scheduledDate) return a.scheduledDate && !b.scheduledDate;
                         return moment(a) < moment(b);
                     });
    std::stable_sort(groups.past.begin(), groups.past.end(),
                     [&](const ScheduledActivity& a, const ScheduledActivity& b) {
                         if (!a.scheduledDate || !b.scheduledDate) return a.scheduledDate && !b.scheduledDate;
                         return moment(a) > moment(b);
                     });
    return groups;
}

ClientActivitiesSection::ClientActivitiesSection(state::ProviderContainer& container, qint64 clientId,
                                                 QWidget* parent)
    : ClientActivitiesSection(container, QString::number(clientId), QString(), parent) {}

ClientActivitiesSection* ClientActivitiesSection::forAccount(state::ProviderContainer& container,
                                                             const QString& accountId, QWidget* parent) {
    return new ClientActivitiesSection(container, QString(), accountId, parent);
}

ClientActivitiesSection::ClientActivitiesSection(state::ProviderContainer& container, QString clientId,
                                                 QString accountId, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , clientId_(std::move(clientId))
    , accountId_(std::move(accountId)) {
    setObjectName(QStringLiteral("ClientActivitiesSection"));
    auto* content = new QWidget(this);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(6);
    SectionCardOptions options;
    options.title = uiText(&AppLocalizations::scheduledActivities, "Scheduled Activities");
    options.icon = SectionGlyph::eventNote;
    options.trailing = headerIconButton(
        Glyph::add, uiText(&AppLocalizations::newActivity, "New Activity"), [this] { addActivity(); }, this);
    options.trailing->setObjectName(QStringLiteral("NewActivityButton"));
    auto* card = new SectionCard(options, content, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* watcher = new state::Watcher(this);
    const auto again = [this](const auto&) { render(); };
    if (!clientId_.isEmpty()) {
        watcher->watch(container_, clientScheduledActivitiesProvider(clientId_), again, false);
    } else {
        watcher->watch(container_, accountScheduledActivitiesProvider(accountId_), again, false);
    }
    watcher->watch(container_, userSettingsProvider, again, false);
    watcher->watch(container_, activityTypeColorsProvider, again, false);
    render();
}

void ClientActivitiesSection::reload() {
    if (!clientId_.isEmpty()) {
        container_.invalidate(clientScheduledActivitiesProvider(clientId_));
    } else {
        container_.invalidate(accountScheduledActivitiesProvider(accountId_));
    }
}

QCoro::Task<> ClientActivitiesSection::addActivity() {
    QPointer<ClientActivitiesSection> self(this);
    const CreateDialog dialog = createDialog();
    if (!dialog) co_return;
    const std::optional<QString> clientId =
        clientId_.isEmpty() ? std::nullopt : std::optional<QString>(clientId_);
    const bool created = co_await dialog(this, clientId);
    if (created && self) self->reload();
}

QWidget* ClientActivitiesSection::groupHeader(char16_t icon, const QString& title, const QColor& color) {
    auto* holder = new QWidget(body_->parentWidget());
    holder->setObjectName(QStringLiteral("ActivityGroupHeader"));
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 4, 0, 2);
    line->setSpacing(6);
    line->addWidget(glyphLabel(icon, 16, color, holder));
    auto* text = new QLabel(title, holder);
    styleLabel(text, TextRole::labelLarge, color, QFont::DemiBold);
    line->addWidget(text, 1);
    return holder;
}

void ClientActivitiesSection::render() {
    clearLayoutLater(body_);
    QWidget* content = body_->parentWidget();
    const ThemeData& theme = AppTheme::current();
    const auto value = !clientId_.isEmpty() ? container_.read(clientScheduledActivitiesProvider(clientId_))
                                            : container_.read(accountScheduledActivitiesProvider(accountId_));
    const QList<ScheduledActivity>* list = value.valueOrNull();
    if (!list && value.hasError()) {
        body_->addWidget(centeredErrorLine(uiText(&AppLocalizations::errorLoadingData, "Error loading data"),
                                           QStringLiteral("ActivitiesError"), content));
        return;
    }
    if (!list) {
        body_->addWidget(centeredLoader(content));
        return;
    }
    if (list->isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::eventBusy;
        empty.iconSize = 40;
        empty.title = uiText(&AppLocalizations::noActivitiesYet, "No activities yet");
        body_->addWidget(new EmptyState(empty, content));
        return;
    }
    const ActivityGroups groups = split(*list, Clock::instance().now().toLocalTime().date());
    if (!groups.upcoming.isEmpty()) {
        body_->addWidget(groupHeader(Glyph::schedule,
                                     uiText(&AppLocalizations::upcoming, "Upcoming") + QStringLiteral(" (") +
                                         QString::number(groups.upcoming.size()) + QStringLiteral(")"),
                                     QColor::fromRgba(kUpcomingBlue)));
        for (const ScheduledActivity& activity : groups.upcoming) body_->addWidget(row(activity, false));
    }
    if (!groups.past.isEmpty()) {
        if (!groups.upcoming.isEmpty()) body_->addSpacing(10);
        body_->addWidget(groupHeader(Glyph::history,
                                     uiText(&AppLocalizations::past, "Past") + QStringLiteral(" (") +
                                         QString::number(groups.past.size()) + QStringLiteral(")"),
                                     theme.scheme.onSurfaceVariant));
        const qsizetype shown =
            showAllPast_ ? groups.past.size() : std::min<qsizetype>(kPastShown, groups.past.size());
        for (qsizetype i = 0; i < shown; ++i) {
            const ScheduledActivity& activity = groups.past.at(i);
            body_->addWidget(row(activity, !activity.isOverdue()));
        }
        if (groups.past.size() > kPastShown) {
            const QString text = showAllPast_ ? uiText(&AppLocalizations::showLess, "Show less")
                                              : uiTexts().andMoreItems(int(groups.past.size() - kPastShown));
            auto* more = textButton(
                text,
                [this] {
                    showAllPast_ = !showAllPast_;
                    render();
                },
                content);
            more->setObjectName(QStringLiteral("PastActivitiesToggle"));
            body_->addWidget(more, 0, Qt::AlignHCenter);
        }
    }
}

QWidget* ClientActivitiesSection::row(const ScheduledActivity& activity, bool dimmed) {
    const ThemeData& theme = AppTheme::current();
    const QString id = activity.id;
    auto* frame = new ClickableFrame(
        [id] { navigateFromShell(QStringLiteral("/calendar/activity/") + id, true); }, body_->parentWidget());
    frame->setObjectName(QStringLiteral("ActivityRow"));
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 6, 0, 6);
    line->setSpacing(10);
    const bool overdue = activity.isOverdue();
    const QColor typeColor = activity_look::scheduledActivityColor(container_, activity);
    if (overdue) {
        line->addWidget(tintedIconSquare(SectionGlyph::warning, theme.scheme.error, frame, 36, 0.15));
    } else {
        auto* square = qobject_cast<QLabel*>(tintedIconSquare(0, typeColor, frame, 36, 0.15));
        square->setPixmap(
            getIconFromName(activity_look::scheduledActivityIcon(container_, activity), 20, typeColor)
                .pixmap(20, 20));
        line->addWidget(square);
    }
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    auto* type = new QLabel(activity_look::scheduledActivityTypeLabel(container_, activity), frame);
    styleLabel(type, TextRole::bodyMedium, {}, QFont::DemiBold);
    top->addWidget(type);
    if (activity.project) {
        auto* job = new QLabel(projectName(*activity.project), frame);
        job->setObjectName(QStringLiteral("ActivityJobName"));
        job->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        styleLabel(job, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        top->addWidget(job, 1);
    } else {
        top->addStretch(1);
    }
    column->addLayout(top);
    if (activity.scheduledDate) {
        const SectionFormats formats = SectionFormats::read(container_);
        const QString when = date_time_format::formatRelative(
            activity.scheduledDate->toQDateTime(), formats.dates, activity.scheduledTime.value_or(QString()));
        auto* date = new QLabel(when, frame);
        date->setObjectName(QStringLiteral("ActivityDate"));
        if (overdue) {
            styleLabel(date, TextRole::bodySmall, theme.scheme.error, QFont::DemiBold);
        } else {
            styleLabel(date, TextRole::bodySmall, withAlpha(theme.scheme.onSurface, 0.6));
        }
        column->addWidget(date);
    }
    line->addLayout(column, 1);
    const QColor pillColor =
        overdue ? theme.scheme.error : QColor::fromRgba(activityStatusColor(activity.status));
    auto* pill = new QLabel(
        overdue ? uiText(&AppLocalizations::overdue, "Overdue") : activityStatusText(activity.status), frame);
    pill->setObjectName(QStringLiteral("ActivityStatusPill"));
    pill->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; "
                       "font-size: 11px; font-weight: 600; }")
            .arg(pillColor.name(), cssRgba(pillColor, 0.15)));
    line->addWidget(pill, 0, Qt::AlignVCenter);
    line->addWidget(glyphLabel(Glyph::chevronRight, 18, theme.scheme.onSurfaceVariant, frame));
    if (dimmed) {
        auto* effect = new QGraphicsOpacityEffect(frame);
        effect->setOpacity(0.6);
        frame->setGraphicsEffect(effect);
    }
    return frame;
}

}  // namespace hm
