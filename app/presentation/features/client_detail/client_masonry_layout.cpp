#include "presentation/features/client_detail/client_masonry_layout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace hm {

ClientMasonryLayout::ClientMasonryLayout(QWidget* parent, int columns, int spacing)
    : QLayout(parent), columns_(std::max(1, columns)), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

ClientMasonryLayout::~ClientMasonryLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

int ClientMasonryLayout::columnsFor(int width) {
    return std::clamp((width - 48 + 16) / 396, 1, 4);
}

void ClientMasonryLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* ClientMasonryLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize ClientMasonryLayout::sizeHint() const {
    return minimumSize();
}

QSize ClientMasonryLayout::minimumSize() const {
    int width = 0;
    for (QLayoutItem* item : items_) width = std::max(width, item->minimumSize().width());
    return {width, 0};
}

int ClientMasonryLayout::heightForWidth(int width) const {
    return place(QRect(0, 0, width, 0), false);
}

void ClientMasonryLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    place(rect, true);
}

int ClientMasonryLayout::place(const QRect& rect, bool apply) const {
    const int columnWidth = std::max(1, (rect.width() - (columns_ - 1) * spacing_) / columns_);
    std::vector<int> heights(std::size_t(columns_), 0);
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const auto shortest = std::min_element(heights.begin(), heights.end());
        const int column = int(shortest - heights.begin());
        const int height =
            item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height();
        if (apply) {
            item->setGeometry(QRect(rect.x() + column * (columnWidth + spacing_), rect.y() + *shortest,
                                    columnWidth, height));
        }
        *shortest += height + spacing_;
    }
    const int tallest = *std::max_element(heights.begin(), heights.end());
    return std::max(0, tallest - spacing_);
}

}  // namespace hm
