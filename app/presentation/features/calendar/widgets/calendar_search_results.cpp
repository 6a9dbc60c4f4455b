#include "presentation/features/calendar/widgets/calendar_search_results.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/activity_card_lines.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

class SearchResultRow : public QFrame {
public:
    SearchResultRow(state::ProviderContainer& container, const ScheduledActivity& activity, QWidget* parent)
        : QFrame(parent), activity_(activity) {
        setObjectName(QStringLiteral("calendarSearchRow"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(
            QStringLiteral("QFrame#calendarSearchRow { border: none; border-bottom: 1px solid %1; }")
                .arg(hmColors(this)[u"line"].name()));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 10, 16, 10);
        auto* dot = new QLabel(this);
        dot->setFixedSize(10, 10);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;")
                               .arg(activity_look::scheduledActivityColor(container, activity).name()));
        row->addWidget(dot);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        const QString typeLabel = activity_look::scheduledActivityTypeLabel(container, activity);
        const ActivityCardText text = activityCardText(activity, typeLabel);
        auto* title = new QLabel(text.title, this);
        title->setTextFormat(Qt::PlainText);
        styleLabel(title, TextRole::bodyMedium, {}, 700);
        lines->addWidget(title);
        QStringList meta{typeLabel};
        if (activity.scheduledDate) {
            const QDate day = calendar_day::civilDate(*activity.scheduledDate);
            meta << QLocale(uiTexts().locale().tag()).toString(day, QStringLiteral("ddd, MMM d, yyyy"));
        }
        if (const auto time = activity.formattedTime()) meta << *time;
        auto* muted = new QLabel(meta.join(QStringLiteral(" \u00b7 ")), this);
        muted->setTextFormat(Qt::PlainText);
        styleLabel(muted, TextRole::bodySmall, hmColors(this)[u"muted"]);
        lines->addWidget(muted);
        if (!text.address.isEmpty()) {
            auto* address = new QLabel(text.address, this);
            address->setTextFormat(Qt::PlainText);
            styleLabel(address, TextRole::bodySmall, hmColors(this)[u"muted"]);
            lines->addWidget(address);
        }
        row->addLayout(lines, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton) openCalendarActivity(this, activity_);
    }

private:
    ScheduledActivity activity_;
};

}  // namespace

CalendarSearchResults::CalendarSearchResults(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarSearchResults"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    column_ = new QVBoxLayout(list);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    scroll->setWidget(list);
    outer->addWidget(scroll);
}

void CalendarSearchResults::search(const ActivitySearchKey& key) {
    watcher_->clear();
    watcher_->watch(container_, activitySearchProvider(key),
                    [this](const state::AsyncValue<QList<ScheduledActivity>>& value) {
                        clearLayoutLater(column_);
                        QWidget* list = column_->parentWidget();
                        if (value.isLoading()) {
                            column_->addWidget(new AppLoader(40, {}, {}, list), 1, Qt::AlignCenter);
                        } else if (value.hasError()) {
                            auto* failed =
                                new QLabel(uiText(&L::errorLoadingData, "Error loading data"), list);
                            failed->setAlignment(Qt::AlignCenter);
                            styleLabel(failed, TextRole::bodyMedium, QColor::fromRgb(HmFixed::kDanger));
                            column_->addWidget(failed, 1);
                        } else {
                            showRows(value.value());
                        }
                    });
}

void CalendarSearchResults::showRows(const QList<ScheduledActivity>& activities) {
    QWidget* list = column_->parentWidget();
    if (activities.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::search;
        empty.title = uiText(&L::noActivitiesFound, "No activities found");
        column_->addWidget(new EmptyState(empty, list), 1);
        return;
    }
    for (const ScheduledActivity& activity : activities)
        column_->addWidget(new SearchResultRow(container_, activity, list));
    column_->addStretch(1);
}

}  // namespace hm
