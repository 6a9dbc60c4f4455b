#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/common/pdf/pdf_fonts.h"

namespace hm::pdf {
namespace {

// Natural widths are rounded up a little, so that laying the text out again at its own width never
// wraps a line that fitted before.
constexpr double kNaturalWidthSlack = 0.5;

QFont pdfTextFont(const LayoutEnv& env, const TextStyle& style) {
    QFont font;
    if (env.theme) {
        if (style.bold && style.italic)
            font = env.theme->boldItalic;
        else if (style.bold)
            font = env.theme->bold;
        else if (style.italic)
            font = env.theme->italic;
        else
            font = env.theme->base;
    }
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setPointSizeF(style.size);
    // At one dot per point a hinted font snaps every advance to whole points, so the glyphs would stand
    // apart from where the embedded font puts them and text could not be selected or searched as words.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment pdfTextAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::right:
            return Qt::AlignRight;
        case TextAlign::justify:
            return Qt::AlignJustify;
        case TextAlign::left:
            break;
    }
    return Qt::AlignLeft;
}

class TextBlock final : public Block {
public:
    TextBlock(const QString& content, TextStyle style) : style_(std::move(style)) {
        text_ = content;
        text_.remove(QLatin1Char('\r'));
        text_.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    QSizeF measure(const LayoutEnv& env, double maxWidth) override {
        layoutFor(env, maxWidth);
        return size_;
    }

    void paint(QPainter& painter, const LayoutEnv& env, const QRectF& rect) override {
        // Aligned text is laid out across the width it was given, so it lines up inside that width.
        if (std::abs(rect.width() - laidWidth_) > 0.01 && (fillsWidth() || rect.width() < size_.width()))
            layoutFor(env, rect.width());
        painter.save();
        painter.setPen(style_.color);
        if (!painter.hasClipping()) {
            layout_->draw(&painter, rect.topLeft());
        } else {
            // A block cut across pages is painted once per page under a clip; only the lines of this page
            // are written, so the file holds each line once.
            const QRectF visible = painter.clipBoundingRect();
            for (int i = 0; i < layout_->lineCount(); ++i) {
                const QTextLine line = layout_->lineAt(i);
                const double top = rect.top() + line.y();
                if (top + line.height() <= visible.top() + 0.01 || top >= visible.bottom() - 0.01) continue;
                line.draw(&painter, rect.topLeft());
            }
        }
        painter.restore();
    }

    void collectBreaks(const LayoutEnv& env, double width, double offset, std::vector<double>& out) override {
        layoutFor(env, width);
        for (int i = 0; i < layout_->lineCount(); ++i) {
            const QTextLine line = layout_->lineAt(i);
            out.push_back(offset + line.y() + line.height());
        }
    }

    bool fillsWidth() const override { return style_.fill || style_.align != TextAlign::left; }

private:
    void layoutFor(const LayoutEnv& env, double width) {
        width = std::max(width, 1.0);
        if (layout_ && std::abs(width - laidWidth_) < 0.001) return;
        layout_ = std::make_unique<QTextLayout>(text_, pdfTextFont(env, style_), env.device);
        QTextOption option(pdfTextAlignment(style_.align));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        if (!style_.href.isEmpty()) {
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(style_.href);
            layout_->setFormats({QTextLayout::FormatRange{0, static_cast<int>(text_.size()), link}});
        }
        layout_->beginLayout();
        double y = 0;
        double natural = 0;
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            natural = std::max(natural, line.naturalTextWidth());
        }
        layout_->endLayout();
        laidWidth_ = width;
        const double own = std::min(width, std::ceil(natural) + kNaturalWidthSlack);
        size_ = QSizeF(fillsWidth() ? width : own, y);
    }

    QString text_;
    TextStyle style_;
    std::unique_ptr<QTextLayout> layout_;
    double laidWidth_ = -1;
    QSizeF size_;
};

}  // namespace

BlockPtr text(const QString& content, TextStyle style) {
    return std::make_shared<TextBlock>(content, std::move(style));
}

}  // namespace hm::pdf
