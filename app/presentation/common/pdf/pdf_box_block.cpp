#include <QPainter>
#include <algorithm>

#include "presentation/common/pdf/pdf_blocks.h"

namespace hm::pdf {
namespace {

class BoxBlock final : public Block {
public:
    BoxBlock(BlockPtr child, BoxStyle style) : child_(std::move(child)), style_(std::move(style)) {}

    QSizeF measure(const LayoutEnv& env, double maxWidth) override {
        const Frame frame = frameFor(env, maxWidth);
        const double width = style_.align ? maxWidth : frame.outer.width() + style_.margin.horizontal();
        return {std::min(width, maxWidth), frame.outer.height() + style_.margin.vertical()};
    }

    void paint(QPainter& painter, const LayoutEnv& env, const QRectF& rect) override {
        const Frame frame = frameFor(env, rect.width());
        double x = rect.left() + style_.margin.left;
        const double space = rect.width() - style_.margin.horizontal();
        if (style_.align == MainAlign::end) x += space - frame.outer.width();
        if (style_.align == MainAlign::center) x += (space - frame.outer.width()) / 2;
        const QRectF outer(QPointF(x, rect.top() + style_.margin.top), frame.outer.size());

        painter.save();
        if (style_.fill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*style_.fill);
            if (style_.radius > 0)
                painter.drawRoundedRect(outer, style_.radius, style_.radius);
            else
                painter.drawRect(outer);
        }
        if (child_) {
            const QRectF inner(outer.left() + style_.padding.left, outer.top() + style_.padding.top,
                               frame.contentWidth, frame.contentHeight);
            child_->paint(painter, env, inner);
        }
        painter.setBrush(Qt::NoBrush);
        if (style_.border) {
            painter.setPen(QPen(*style_.border, style_.borderWidth));
            const double half = style_.borderWidth / 2;
            const QRectF edge = outer.adjusted(half, half, -half, -half);
            if (style_.radius > 0)
                painter.drawRoundedRect(edge, style_.radius, style_.radius);
            else
                painter.drawRect(edge);
        }
        if (style_.topLine) {
            painter.setPen(QPen(*style_.topLine, style_.lineWidth, Qt::SolidLine, Qt::FlatCap));
            const double y = outer.top() + style_.lineWidth / 2;
            painter.drawLine(QPointF(outer.left(), y), QPointF(outer.right(), y));
        }
        if (style_.bottomLine) {
            painter.setPen(QPen(*style_.bottomLine, style_.lineWidth, Qt::SolidLine, Qt::FlatCap));
            const double y = outer.bottom() - style_.lineWidth / 2;
            painter.drawLine(QPointF(outer.left(), y), QPointF(outer.right(), y));
        }
        painter.restore();
    }

    void collectBreaks(const LayoutEnv& env, double width, double offset, std::vector<double>& out) override {
        if (!child_) return;
        const Frame frame = frameFor(env, width);
        child_->collectBreaks(env, frame.contentWidth, offset + style_.margin.top + style_.padding.top, out);
    }

    bool fillsWidth() const override {
        if (style_.fullWidth || style_.align) return true;
        return !style_.width && child_ && child_->fillsWidth();
    }

private:
    struct Frame {
        QRectF outer;
        double contentWidth = 0;
        double contentHeight = 0;
    };

    Frame frameFor(const LayoutEnv& env, double maxWidth) {
        const double available = std::max(0.0, maxWidth - style_.margin.horizontal());
        double outerWidth = style_.width ? std::min(*style_.width, available) : available;
        const double innerMax = std::max(0.0, outerWidth - style_.padding.horizontal());
        QSizeF content;
        if (child_) content = child_->measure(env, innerMax);
        const bool whole = style_.width || style_.fullWidth || (child_ && child_->fillsWidth());
        if (!whole) outerWidth = std::min(available, content.width() + style_.padding.horizontal());
        Frame frame;
        frame.contentWidth = std::max(0.0, outerWidth - style_.padding.horizontal());
        frame.contentHeight = style_.height ? *style_.height : content.height();
        frame.outer = QRectF(0, 0, outerWidth, frame.contentHeight + style_.padding.vertical());
        return frame;
    }

    BlockPtr child_;
    BoxStyle style_;
};

}  // namespace

BlockPtr box(BlockPtr child, BoxStyle style) {
    return std::make_shared<BoxBlock>(std::move(child), std::move(style));
}

}  // namespace hm::pdf
