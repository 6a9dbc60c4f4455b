#include "presentation/features/activity_timer/floating_activity_bubble.h"

#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "data/state/activity_timer/activity_timer_face.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/activity_timer/collapsed_timers_chip.h"
#include "presentation/features/activity_timer/draggable_activity_bubble.h"

namespace hm {

namespace {

std::shared_ptr<Preferences> preferences() {
    try {
        return Preferences::instance();
    } catch (const StoreError& error) {
        debugPrint(QStringLiteral("Activity timers: preferences unavailable: %1").arg(error.what()));
        return nullptr;
    }
}

}  // namespace

FloatingActivityBubble::FloatingActivityBubble(QWidget* child, QWidget* parent)
    : QWidget(parent), child_(child) {
    setObjectName(QStringLiteral("floatingActivityBubble"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child_) layout->addWidget(child_);
    load();
}

void FloatingActivityBubble::load() {
    if (auto prefs = preferences())
        collapsed_ = prefs->value(QString::fromLatin1(ActivityTimerFace::kCollapsedPref), false).toBool();
}

void FloatingActivityBubble::setCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    rebuild();
    if (auto prefs = preferences()) {
        prefs->setValue(QString::fromLatin1(ActivityTimerFace::kCollapsedPref), collapsed);
        prefs->sync();
    }
}

void FloatingActivityBubble::setActivities(const std::vector<ScheduledActivity>& activities) {
    activities_ = activities;
    rebuild();
}

void FloatingActivityBubble::setRightInset(int inset) {
    rightInset_ = inset;
    for (auto& [id, bubble] : bubbles_) bubble->setRightInset(inset);
    place();
}

std::vector<DraggableActivityBubble*> FloatingActivityBubble::bubbles() const {
    std::vector<DraggableActivityBubble*> out;
    for (const ScheduledActivity& activity : activities_) {
        const auto it = bubbles_.find(activity.id);
        if (it != bubbles_.end()) out.push_back(it->second);
    }
    return out;
}

void FloatingActivityBubble::rebuild() {
    const bool showBubbles = !collapsed_ && !activities_.empty();
    // Bubbles are keyed by activity id, so the ones that stay keep their drag and card state.
    std::map<QString, DraggableActivityBubble*> kept;
    if (showBubbles) {
        for (size_t i = 0; i < activities_.size(); ++i) {
            const ScheduledActivity& activity = activities_[i];
            const ActivityBubbleLook look = lookFn_(activity);
            const int bottom = ActivityTimerFace::initialBottom(int(i));
            DraggableActivityBubble* bubble = nullptr;
            if (auto it = bubbles_.find(activity.id); it != bubbles_.end()) {
                bubble = it->second;
                bubbles_.erase(it);
                bubble->update(activity, look, bottom);
            } else {
                bubble = new DraggableActivityBubble(activity, look, bottom, this);
                bubble->setRightInset(rightInset_);
                bubble->onCollapse = [this] { setCollapsed(true); };
                bubble->onDetails = [this](const ScheduledActivity& a) {
                    if (onDetails) onDetails(a);
                };
                bubble->onComplete = [this](const ScheduledActivity& a) {
                    if (onComplete) onComplete(a);
                };
                connect(bubble, &DraggableActivityBubble::placementChanged, this,
                        &FloatingActivityBubble::place);
                bubble->show();
            }
            kept[activity.id] = bubble;
        }
    }
    for (auto& [id, bubble] : bubbles_) bubble->deleteLater();
    bubbles_ = std::move(kept);

    const bool showChip = collapsed_ && !activities_.empty();
    if (showChip && !chip_) {
        chip_ = new CollapsedTimersChip(this);
        chip_->onExpand = [this] { setCollapsed(false); };
        connect(chip_, &CollapsedTimersChip::shiftChanged, this, &FloatingActivityBubble::place);
        chip_->show();
    } else if (!showChip && chip_) {
        chip_->deleteLater();
        chip_ = nullptr;
    }
    if (chip_) {
        chip_->setCount(int(activities_.size()));
        chip_->setColor(lookFn_(activities_.front()).color);
    }
    place();
}

void FloatingActivityBubble::place() {
    for (auto& [id, bubble] : bubbles_) {
        // The widget carries a small margin for the pulse, which the offsets do not count.
        const int x = width() - int(bubble->rightOffset()) - bubble->width() + 6;
        const int y = height() - int(bubble->bottomOffset()) - bubble->height() + 6;
        bubble->move(x, y);
        bubble->raise();
    }
    if (chip_) {
        const int x = width() - rightInset_ - chip_->width() + int(chip_->shift());
        const int y = height() - CollapsedTimersChip::kBottom - chip_->height();
        chip_->move(x, y);
        chip_->raise();
    }
}

void FloatingActivityBubble::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

}  // namespace hm
