#include "presentation/features/resource_planning/schedule_mode_bar.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>

#include "presentation/common/layout/wrap_layout.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

ScheduleModeBar::ScheduleModeBar(QStringList labels, int selected, std::function<void(int)> changed,
                                 std::optional<QString> extraLabel, QWidget* parent)
    : QWidget(parent), selected_(selected) {
    setObjectName(QStringLiteral("schedule-mode-bar"));
    if (extraLabel) labels.append(*extraLabel);
    const HmColors& colors = hmColors(this);
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new QPushButton(labels[i]);
        if (i == 3) {
            button->setObjectName(QStringLiteral("schedule-mode-labor"));
            button->setMinimumHeight(56);
        } else {
            button->setObjectName(QStringLiteral("schedule-mode-%1").arg(i));
        }
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 18px;"
                " padding: 7px 16px; font-weight: 600; }")
                .arg(i == selected ? colors[u"signal-soft"].name() : QStringLiteral("transparent"),
                     colors[u"ink"].name(), colors[u"line"].name()));
        connect(button, &QPushButton::clicked, this, [this, i, changed] {
            if (changed) changed(i);
            reveal(i, 200);
        });
        buttons_.append(button);
    }
    stack_ = new QStackedLayout(this);
    wrapPage_ = new QWidget(this);
    wrap_ = new WrapLayout(wrapPage_, 8, 8);
    wrap_->setPacked(true);
    wrap_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(wrapPage_);
    row_ = new QScrollArea(this);
    row_->setObjectName(QStringLiteral("schedule-mode-row"));
    row_->setFrameShape(QFrame::NoFrame);
    row_->setWidgetResizable(true);
    row_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rowContent_ = new QWidget(row_);
    auto* line = new QHBoxLayout(rowContent_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    row_->setWidget(rowContent_);
    stack_->addWidget(row_);
    place();
    // Once drawn, the selected mode is in view without animation.
    QTimer::singleShot(0, this, [this] { reveal(selected_, 0); });
}

bool ScheduleModeBar::wraps() const {
    return width() >= kWrapWidth;
}

void ScheduleModeBar::place() {
    const bool wrap = wraps();
    if (placed_ && wrap == wrapped_) return;
    placed_ = true;
    wrapped_ = wrap;
    auto* line = static_cast<QHBoxLayout*>(rowContent_->layout());
    while (QLayoutItem* item = line->takeAt(0)) delete item;
    while (QLayoutItem* item = wrap_->takeAt(0)) delete item;
    for (QAbstractButton* button : buttons_) {
        if (wrap) {
            button->setParent(wrapPage_);
            wrap_->addWidget(button);
        } else {
            button->setParent(rowContent_);
            line->addWidget(button);
        }
        button->show();
    }
    if (!wrap) line->addStretch(1);
    stack_->setCurrentWidget(wrap ? wrapPage_ : static_cast<QWidget*>(row_));
}

void ScheduleModeBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void ScheduleModeBar::reveal(int index, int durationMs) {
    if (index < 0 || index >= buttons_.size() || wraps()) return;
    QAbstractButton* button = buttons_[index];
    if (!button->isVisible() || button->geometry().isEmpty()) return;
    QScrollBar* bar = row_->horizontalScrollBar();
    const int target = qBound(bar->minimum(), button->geometry().center().x() - row_->viewport()->width() / 2,
                              bar->maximum());
    if (durationMs <= 0) {
        bar->setValue(target);
        return;
    }
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace hm
