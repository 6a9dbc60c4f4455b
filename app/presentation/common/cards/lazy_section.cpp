#include "presentation/common/cards/lazy_section.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace hm {

LazySection::LazySection(Builder builder, const QString& key, QWidget* parent)
    : QWidget(parent), builder_(std::move(builder)), key_(key) {
    setObjectName(QStringLiteral("LazySection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    placeholder_ = new QWidget(this);
    placeholder_->setFixedHeight(4);
    layout->addWidget(placeholder_);
}

QString LazySection::visibilityKey() const {
    return QStringLiteral("lazy_") +
           (key_.isEmpty() ? QString::number(reinterpret_cast<quintptr>(this), 16) : key_);
}

void LazySection::checkVisibility() {
    if (child_ || !isVisible() || !builder_) return;
    // visibleRegion() is what is not clipped away by the scroll areas and parents above the section.
    if (visibleRegion().isEmpty()) return;
    child_ = builder_();
    builder_ = nullptr;
    if (!child_) return;
    delete placeholder_;
    placeholder_ = nullptr;
    layout()->addWidget(child_);
    child_->show();
}

void LazySection::watchScrollers() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &LazySection::checkVisibility,
                    Qt::UniqueConnection);
            connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                    &LazySection::checkVisibility, Qt::UniqueConnection);
        }
    }
}

void LazySection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    watchScrollers();
    // After the layout has placed the section.
    QTimer::singleShot(0, this, &LazySection::checkVisibility);
}

void LazySection::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!child_) QTimer::singleShot(0, this, &LazySection::checkVisibility);
}

}  // namespace hm
