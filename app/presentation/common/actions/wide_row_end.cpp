#include "presentation/common/actions/wide_row_end.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace hm {

WideRowEnd::WideRowEnd(Builder builder, QWidget* parent) : QWidget(parent), builder_(std::move(builder)) {
    setObjectName(QStringLiteral("WideRowEnd"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    relayoutFor(width());
}

void WideRowEnd::relayoutFor(int width) {
    const bool fills = fillsAt(width);
    if (built_ && fills == fills_) return;
    built_ = true;
    fills_ = fills;
    delete view_;
    view_ = builder_ ? builder_(this, QSize(fills ? QWIDGETSIZE_MAX : 0, 56)) : nullptr;
    if (!view_) return;
    auto* row = static_cast<QHBoxLayout*>(layout());
    view_->setMinimumHeight(56);
    if (fills) {
        view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(view_, 1);
    } else {
        row->addWidget(view_, 0, Qt::AlignRight);
    }
    view_->show();
}

void WideRowEnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayoutFor(event->size().width());
}

}  // namespace hm
