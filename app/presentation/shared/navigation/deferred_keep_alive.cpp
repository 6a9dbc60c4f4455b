#include "presentation/shared/navigation/deferred_keep_alive.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace hm {

DeferredKeepAliveClientMixin::DeferredKeepAliveClientMixin(QWidget* page, std::function<void(bool)> onChanged)
    : QObject(page), page_(page), onChanged_(std::move(onChanged)) {
    page_->installEventFilter(this);
    start();
}

void DeferredKeepAliveClientMixin::settle() {
    const int remembered = ++generation_;
    // The zero timer runs after the events of the current frame (the paint included) were handled.
    QTimer::singleShot(0, this, [this, remembered] {
        if (generation_ == remembered) setWanted(true);
    });
}

void DeferredKeepAliveClientMixin::deactivate() {
    setWanted(false);
    ++generation_;
}

void DeferredKeepAliveClientMixin::setWanted(bool wanted) {
    if (wanted_ == wanted) return;
    wanted_ = wanted;
    if (onChanged_) onChanged_(wanted_);
}

bool DeferredKeepAliveClientMixin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_) {
        // Taken out of its host (possibly to be put back elsewhere) and put back. Qt announces a move
        // to no parent only once it happened, so the change itself deactivates first.
        if (event->type() == QEvent::ParentChange) {
            deactivate();
            if (page_->parentWidget()) activate();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hm
