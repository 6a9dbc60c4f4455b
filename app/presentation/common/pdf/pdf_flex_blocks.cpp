#include <QPainter>
#include <algorithm>

#include "presentation/common/pdf/pdf_blocks.h"

namespace hm::pdf {
namespace {

double crossOffset(CrossAlign align, double space, double used) {
    switch (align) {
        case CrossAlign::center:
            return (space - used) / 2;
        case CrossAlign::end:
            return space - used;
        case CrossAlign::start:
        case CrossAlign::stretch:
            break;
    }
    return 0;
}

class ColumnBlock final : public Block {
public:
    ColumnBlock(std::vector<BlockPtr> children, CrossAlign align, bool fill)
        : children_(std::move(children)), align_(align), fill_(fill) {
        std::erase(children_, nullptr);
        for (const BlockPtr& child : children_) childFills_ = childFills_ || child->fillsWidth();
    }

    QSizeF measure(const LayoutEnv& env, double maxWidth) override {
        double width = 0;
        double height = 0;
        for (const BlockPtr& child : children_) {
            const QSizeF size = child->measure(env, maxWidth);
            width = std::max(width, size.width());
            height += size.height();
        }
        if (fillsWidth()) width = maxWidth;
        return {std::min(width, maxWidth), height};
    }

    void paint(QPainter& painter, const LayoutEnv& env, const QRectF& rect) override {
        double y = rect.top();
        for (const BlockPtr& child : children_) {
            const QSizeF size = child->measure(env, rect.width());
            const bool stretch = align_ == CrossAlign::stretch || child->fillsWidth();
            const double width = stretch ? rect.width() : std::min(size.width(), rect.width());
            const double x = rect.left() + crossOffset(align_, rect.width(), width);
            const QRectF place(x, y, width, size.height());
            if (!painter.hasClipping() || painter.clipBoundingRect().intersects(place.adjusted(-1, 0, 1, 0)))
                child->paint(painter, env, place);
            y += size.height();
        }
    }

    void collectBreaks(const LayoutEnv& env, double width, double offset, std::vector<double>& out) override {
        double y = 0;
        for (const BlockPtr& child : children_) {
            const QSizeF size = child->measure(env, width);
            const bool stretch = align_ == CrossAlign::stretch || child->fillsWidth();
            child->collectBreaks(env, stretch ? width : size.width(), offset + y, out);
            y += size.height();
            out.push_back(offset + y);
        }
    }

    // Aligned children line up inside the column's own width (its widest child), so alignment alone does
    // not make a column take the whole width.
    bool fillsWidth() const override { return fill_ || childFills_; }

private:
    std::vector<BlockPtr> children_;
    CrossAlign align_;
    bool fill_;
    bool childFills_ = false;
};

class RowBlock final : public Block {
public:
    RowBlock(std::vector<RowItem> items, CrossAlign vertical, MainAlign main)
        : vertical_(vertical), main_(main) {
        for (RowItem& item : items)
            if (item.block) items_.push_back(std::move(item));
        for (const RowItem& item : items_) flexTotal_ += item.flex;
    }

    QSizeF measure(const LayoutEnv& env, double maxWidth) override {
        const Arrangement arranged = arrange(env, maxWidth);
        return {arranged.width, arranged.height};
    }

    void paint(QPainter& painter, const LayoutEnv& env, const QRectF& rect) override {
        const Arrangement arranged = arrange(env, rect.width());
        const double start = rect.left() + mainOffset(rect.width(), arranged.used);
        for (size_t i = 0; i < items_.size(); ++i) {
            const Slot& slot = arranged.cells[i];
            const double height = vertical_ == CrossAlign::stretch ? rect.height() : slot.height;
            const double y = rect.top() + crossOffset(vertical_, rect.height(), height);
            items_[i].block->paint(painter, env, QRectF(start + slot.x, y, slot.width, height));
        }
    }

    bool fillsWidth() const override { return flexTotal_ > 0 || main_ != MainAlign::start; }

private:
    struct Slot {
        double x = 0;
        double width = 0;
        double height = 0;
    };
    struct Arrangement {
        std::vector<Slot> cells;
        double used = 0;
        double width = 0;
        double height = 0;
    };

    double mainOffset(double space, double used) const {
        if (flexTotal_ > 0) return 0;
        if (main_ == MainAlign::end) return space - used;
        if (main_ == MainAlign::center) return (space - used) / 2;
        return 0;
    }

    Arrangement arrange(const LayoutEnv& env, double maxWidth) {
        Arrangement arranged;
        arranged.cells.resize(items_.size());
        double used = 0;
        for (const RowItem& item : items_)
            if (item.width) used += *item.width;
        for (size_t i = 0; i < items_.size(); ++i) {
            const RowItem& item = items_[i];
            if (item.width) {
                arranged.cells[i].width = *item.width;
                arranged.cells[i].height = item.block->measure(env, *item.width).height();
            } else if (item.flex == 0) {
                const QSizeF size = item.block->measure(env, std::max(0.0, maxWidth - used));
                arranged.cells[i].width = size.width();
                arranged.cells[i].height = size.height();
                used += size.width();
            }
        }
        const double left = std::max(0.0, maxWidth - used);
        for (size_t i = 0; i < items_.size(); ++i) {
            const RowItem& item = items_[i];
            if (item.width || item.flex == 0) continue;
            const double width = left * item.flex / flexTotal_;
            arranged.cells[i].width = width;
            arranged.cells[i].height = item.block->measure(env, width).height();
        }
        double x = 0;
        for (Slot& slot : arranged.cells) {
            slot.x = x;
            x += slot.width;
            arranged.height = std::max(arranged.height, slot.height);
        }
        arranged.used = x;
        arranged.width = fillsWidth() ? maxWidth : std::min(x, maxWidth);
        return arranged;
    }

    std::vector<RowItem> items_;
    CrossAlign vertical_;
    MainAlign main_;
    int flexTotal_ = 0;
};

}  // namespace

BlockPtr column(std::vector<BlockPtr> children, CrossAlign align, bool fill) {
    return std::make_shared<ColumnBlock>(std::move(children), align, fill);
}

BlockPtr row(std::vector<RowItem> items, CrossAlign vertical, MainAlign main) {
    return std::make_shared<RowBlock>(std::move(items), vertical, main);
}

}  // namespace hm::pdf
