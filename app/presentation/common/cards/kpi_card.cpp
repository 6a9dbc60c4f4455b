#include "presentation/common/cards/kpi_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QLabel* line(const QString& value, TextRole role, const QColor& color, int weight, QWidget* parent,
             const char* name) {
    auto* label = new ElidedLabel(value, parent);
    label->setObjectName(QString::fromLatin1(name));
    styleLabel(label, role, color, weight);
    return label;
}

}  // namespace

QString KpiCard::changeText(double percent) {
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

QColor KpiCard::changeColor(double percent) {
    return QColor::fromRgba(percent >= 0 ? HmFixed::kSuccess : HmFixed::kDanger);
}

KpiCard::KpiCard(KpiCardOptions o, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("KpiCard"));
    setProperty("hmFrame", QStringLiteral("card"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor color = o.color.isValid() ? o.color : scheme.primary;
    auto* iconView = new QLabel(this);
    iconView->setObjectName(QStringLiteral("KpiCardIcon"));
    iconView->setPixmap(glyphPixmap(o.icon, 20, color));
    if (o.iconBox) {
        iconView->setFixedSize(36, 36);
        iconView->setAlignment(Qt::AlignCenter);
        iconView->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                    .arg(AppColors::css(AppColors::withAlpha(color, 0.15)))
                                    .arg(scaledRadius(this, 8)));
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(
        line(o.value, TextRole::titleLarge, o.coloredValue ? color : QColor(), 700, this, "KpiCardValue"));
    texts->addWidget(line(o.label, TextRole::bodySmall, scheme.onSurfaceVariant, 0, this, "KpiCardLabel"));
    if (!o.caption.isEmpty()) {
        texts->addSpacing(4);
        texts->addWidget(line(o.caption, TextRole::labelSmall, color, 0, this, "KpiCardCaption"));
    }
    if (o.changePercent) {
        texts->addSpacing(4);
        const QColor tone = changeColor(*o.changePercent);
        auto* change = new QHBoxLayout;
        change->setSpacing(4);
        auto* trend = new QLabel(this);
        trend->setObjectName(QStringLiteral("KpiCardTrend"));
        trend->setPixmap(
            glyphPixmap(*o.changePercent >= 0 ? Glyph::trendingUp : Glyph::trendingDown, 16, tone));
        trend->setProperty("hmTrendUp", *o.changePercent >= 0);
        change->addWidget(trend);
        auto* text = new QLabel(changeText(*o.changePercent), this);
        text->setObjectName(QStringLiteral("KpiCardChange"));
        text->setTextFormat(Qt::PlainText);
        QFont font = textFont(TextRole::bodySmall);
        font.setPixelSize(12);
        text->setFont(font);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(tone)));
        change->addWidget(text);
        change->addStretch(1);
        texts->addLayout(change);
    }
    if (o.layout == KpiCardLayout::column) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(0);
        column->addWidget(iconView, 0, Qt::AlignLeft);
        column->addSpacing(8);
        column->addLayout(texts);
        column->addStretch(1);
    } else {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(12);
        row->addWidget(iconView, 0, Qt::AlignVCenter);
        row->addLayout(texts, 1);
    }
}

}  // namespace hm
