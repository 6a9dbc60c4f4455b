#include "presentation/common/cards/scroll_away_header.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace hm {

ScrollAwayHeader::ScrollAwayHeader(QList<QWidget*> headers, QWidget* body, QWidget* parent)
    : QWidget(parent), body_(body) {
    setObjectName(QStringLiteral("ScrollAwayHeader"));
    for (QWidget* header : headers)
        if (header) headers_ << header;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    rebuild(parent && parent->window()->width() < 600);
}

void ScrollAwayHeader::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != watched_) {
        if (watched_) watched_->removeEventFilter(this);
        watched_ = window();
        watched_->installEventFilter(this);
    }
    rebuild(window()->width() < 600);
}

void ScrollAwayHeader::rebuild(bool scrolling) {
    if (headers_.isEmpty()) {
        if (!built_ && body_) layout()->addWidget(body_);
        built_ = true;
        return;
    }
    if (built_ && scrolling == scrolling_) return;
    built_ = true;
    scrolling_ = scrolling;
    // Keep the caller's widgets while the frame around them is replaced.
    for (QWidget* header : headers_) header->setParent(this);
    if (body_) body_->setParent(this);
    delete outer_;
    outer_ = nullptr;
    delete headerColumn_;
    headerColumn_ = nullptr;
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (!scrolling) {
        for (QWidget* header : headers_) {
            column->addWidget(header);
            header->show();
        }
        if (body_) {
            column->addWidget(body_, 1);
            body_->show();
        }
        return;
    }
    // Narrow: one outer scroll view holds the headers and the body at the viewport's height, so the
    // headers go first when the body scrolls up and come back when it is at its top.
    outer_ = new QScrollArea(this);
    outer_->setObjectName(QStringLiteral("ScrollAwayOuter"));
    outer_->setFrameShape(QFrame::NoFrame);
    outer_->setWidgetResizable(true);
    outer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerColumn_ = new QWidget;
    auto* inner = new QVBoxLayout(headerColumn_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    for (QWidget* header : headers_) {
        inner->addWidget(header);
        header->show();
    }
    if (body_) {
        inner->addWidget(body_, 1);
        body_->show();
        for (auto* area : body_->findChildren<QAbstractScrollArea*>())
            area->viewport()->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(body_))
            area->viewport()->installEventFilter(this);
    }
    outer_->setWidget(headerColumn_);
    column->addWidget(outer_, 1);
    outer_->show();
    outer_->installEventFilter(this);
}

bool ScrollAwayHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Resize) rebuild(watched_->width() < 600);
    if (watched == outer_ && event->type() == QEvent::Resize && body_ && outer_) {
        // The body is as tall as the view, so once the headers are gone the body fills it.
        body_->setFixedHeight(outer_->viewport()->height());
    }
    if (scrolling_ && outer_ && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* headerBar = outer_->verticalScrollBar();
        auto* area = qobject_cast<QAbstractScrollArea*>(watched->parent());
        const int dy = wheel->angleDelta().y();
        const bool bodyAtTop =
            !area || area->verticalScrollBar()->value() == area->verticalScrollBar()->minimum();
        // Up (content moves up): hide the headers first. Down: the body first, then the headers.
        if ((dy < 0 && headerBar->value() < headerBar->maximum()) ||
            (dy > 0 && bodyAtTop && headerBar->value() > 0)) {
            headerBar->setValue(headerBar->value() - dy / 2);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
