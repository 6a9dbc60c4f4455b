#include "presentation/common/controls/haptic_refresh_indicator.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/services/firebase_service.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/feedback/app_loader.h"

namespace hm {

HapticRefreshIndicator::HapticRefreshIndicator(QAbstractScrollArea* list, Refresh onRefresh, QWidget* parent)
    : QWidget(parent), list_(list), onRefresh_(std::move(onRefresh)) {
    setObjectName(QStringLiteral("HapticRefreshIndicator"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    indicator_ = new QWidget(this);
    indicator_->setObjectName(QStringLiteral("RefreshIndicator"));
    auto* row = new QHBoxLayout(indicator_);
    row->setContentsMargins(0, 8, 0, 8);
    row->addWidget(new AppLoader(24, {}, {}, indicator_), 0, Qt::AlignHCenter);
    indicator_->hide();
    column->addWidget(indicator_);
    if (list_) {
        column->addWidget(list_, 1);
        list_->viewport()->installEventFilter(this);
    }
}

QCoro::Task<void> HapticRefreshIndicator::refresh() {
    if (refreshing_) co_return;
    refreshing_ = true;
    indicator_->show();
    HapticService::mediumImpact();
    QPointer<HapticRefreshIndicator> self(this);
    auto work = onRefresh_;
    if (work) co_await work();
    if (!self) co_return;
    refreshing_ = false;
    pulled_ = 0;
    indicator_->hide();
}

bool HapticRefreshIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (list_ && watched == list_->viewport() && event->type() == QEvent::Wheel && !refreshing_) {
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        QScrollBar* bar = list_->verticalScrollBar();
        if (dy > 0 && bar->value() == bar->minimum()) {
            pulled_ += dy;
            if (pulled_ >= kPullThreshold) refresh();
            return true;
        }
        pulled_ = 0;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
