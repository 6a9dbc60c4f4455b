#include "presentation/common/layout/wrap_layout.h"

#include <QWidget>
#include <algorithm>

namespace hm {

WrapLayout::WrapLayout(QWidget* parent, int hSpacing, int vSpacing, WidthCap cap)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing), cap_(std::move(cap)) {
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* WrapLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize WrapLayout::sizeHint() const {
    return minimumSize();
}

QSize WrapLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int WrapLayout::heightForWidth(int width) const {
    return place(QRect(0, 0, width, 0), false);
}

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    place(rect, true);
}

int WrapLayout::place(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int cap = cap_ ? std::max(0, cap_(area.width())) : area.width();
    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    QList<QList<Placed>> lines(1);
    int lineWidth = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        QSize size = item->sizeHint();
        size.setWidth(std::min(size.width(), cap));
        if (item->hasHeightForWidth()) size.setHeight(item->heightForWidth(size.width()));
        const int needed = lines.last().isEmpty() ? size.width() : lineWidth + hSpacing_ + size.width();
        if (!lines.last().isEmpty() && needed > area.width()) {
            lines.append(QList<Placed>());
            lineWidth = size.width();
        } else {
            lineWidth = needed;
        }
        lines.last().append(Placed{item, size});
    }
    int y = area.top();
    bool first = true;
    for (const auto& line : lines) {
        if (line.isEmpty()) continue;
        if (!first) y += vSpacing_;
        first = false;
        int used = 0;
        int height = 0;
        for (const Placed& p : line) {
            used += p.size.width();
            height = std::max(height, p.size.height());
        }
        used += hSpacing_ * (static_cast<int>(line.size()) - 1);
        // Space around: the free width is shared out as equal margins on both sides of every item, unless
        // the items are packed to the start of the line.
        const double around = packed_ ? 0.0 : std::max(0, area.width() - used) / (2.0 * line.size());
        double x = area.left();
        for (const Placed& p : line) {
            x += around;
            if (apply)
                p.item->setGeometry(QRect(static_cast<int>(x), y + (height - p.size.height()) / 2,
                                          p.size.width(), p.size.height()));
            x += p.size.width() + around + hSpacing_;
        }
        y += height;
    }
    return y - area.top() + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace hm
