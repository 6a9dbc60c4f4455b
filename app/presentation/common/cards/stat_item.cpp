#include "presentation/common/cards/stat_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Draws one line of text scaled down to the width it gets, never above its own size.
class FitValueLabel : public QWidget {
public:
    FitValueLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
        : QWidget(parent), text_(text), font_(font), color_(color) {
        setObjectName(QStringLiteral("StatItemValue"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(QFontMetrics(font_).height());
        setAccessibleName(text);
    }
    QSize sizeHint() const override {
        return {QFontMetrics(font_).horizontalAdvance(text_), QFontMetrics(font_).height()};
    }
    // It may get less than its natural width: the text then shrinks instead of wrapping.
    QSize minimumSizeHint() const override { return {0, QFontMetrics(font_).height()}; }
    // The factor the text is drawn at (1 when it fits).
    double fitScale() const {
        const int natural = QFontMetrics(font_).horizontalAdvance(text_);
        return natural <= 0 || natural <= width() ? 1.0 : static_cast<double>(width()) / natural;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font_);
        painter.setPen(color_);
        const double scale = fitScale();
        painter.translate(0, height() / 2.0);
        painter.scale(scale, scale);
        const QFontMetrics metrics(font_);
        painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2.0), text_);
    }

private:
    QString text_;
    QFont font_;
    QColor color_;
};

QLabel* text(const QString& value, TextRole role, const QColor& color, int weight, QWidget* parent,
             const char* name) {
    auto* label = new QLabel(value, parent);
    label->setObjectName(QString::fromLatin1(name));
    styleLabel(label, role, color, weight);
    return label;
}

QLabel* icon(char16_t glyph, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("StatItemIcon"));
    label->setPixmap(glyphPixmap(glyph, size, color));
    return label;
}

}  // namespace

QString StatItem::layoutName(StatItemLayout layout) {
    static const char* const names[] = {"iconValueTop", "valueTop", "horizontal", "compact"};
    return QStringLiteral("StatItemLayout.") + QLatin1String(names[static_cast<int>(layout)]);
}

StatItem::StatItem(StatItemOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatItem"));
    const ThemeData& theme = AppTheme::current();
    const ColorScheme& scheme = theme.scheme;
    color_ = readableWarmColor(o.color.isValid() ? o.color : scheme.primary, theme.brightness);
    const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    switch (o.layout) {
        case StatItemLayout::iconValueTop: {
            auto* column = new QVBoxLayout(this);
            column->setContentsMargins(4, 8, 4, 8);
            column->setSpacing(0);
            auto* top = new QHBoxLayout;
            top->setSpacing(4);
            top->addStretch(1);
            if (o.icon) top->addWidget(icon(o.icon, 16, color_, this));
            top->addWidget(text(o.value, TextRole::titleLarge, color_, 700, this, "StatItemValue"));
            top->addStretch(1);
            column->addLayout(top);
            column->addSpacing(2);
            auto* label = text(o.label, TextRole::labelSmall, muted, 0, this, "StatItemLabel");
            label->setAlignment(Qt::AlignHCenter);
            column->addWidget(label);
            if (!o.hint.isEmpty()) {
                column->addSpacing(2);
                auto* hint = text(o.hint, TextRole::labelSmall, scheme.outline, 0, this, "StatItemHint");
                hint->setAlignment(Qt::AlignHCenter);
                column->addWidget(hint);
            }
            break;
        }
        case StatItemLayout::valueTop: {
            auto* column = new QVBoxLayout(this);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            column->addWidget(
                new FitValueLabel(o.value, textFont(TextRole::headlineSmall, 700), color_, this));
            column->addWidget(text(o.label, TextRole::labelMedium, {}, 0, this, "StatItemLabel"));
            if (!o.hint.isEmpty())
                column->addWidget(
                    text(o.hint, TextRole::labelSmall, scheme.outline, 0, this, "StatItemHint"));
            break;
        }
        case StatItemLayout::horizontal: {
            auto* row = new QHBoxLayout(this);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(6);
            if (o.icon) row->addWidget(icon(o.icon, 18, color_, this));
            auto* column = new QVBoxLayout;
            column->setSpacing(0);
            column->addWidget(text(o.label, TextRole::labelSmall, muted, 0, this, "StatItemLabel"));
            column->addWidget(text(o.value, TextRole::bodyMedium, {}, 600, this, "StatItemValue"));
            if (!o.hint.isEmpty())
                column->addWidget(
                    text(o.hint, TextRole::labelSmall, scheme.outline, 0, this, "StatItemHint"));
            row->addLayout(column, 1);
            row->setAlignment(column, Qt::AlignVCenter);
            break;
        }
        case StatItemLayout::compact: {
            auto* row = new QHBoxLayout(this);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            if (o.icon) row->addWidget(icon(o.icon, 16, color_, this));
            row->addWidget(text(o.value, TextRole::bodySmall, {}, 600, this, "StatItemValue"));
            break;
        }
    }
}

}  // namespace hm
