#include "presentation/common/cards/price_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {

int PriceRow::amountWeight(const PriceRowOptions& o) {
    return o.total ? 700 : o.bold ? 600 : 500;
}

QColor PriceRow::amountColor(const PriceRowOptions& o) {
    if (o.amountColor.isValid()) return o.amountColor;
    return o.total ? AppTheme::current().scheme.primary : QColor();
}

PriceRow::PriceRow(PriceRowOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PriceRow"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    if (o.icon) {
        auto* icon = new QLabel(this);
        const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
        icon->setPixmap(
            glyphPixmap(o.icon, 18, o.labelRole ? muted : AppColors::withAlpha(scheme.onSurface, 0.7)));
        row->addWidget(icon);
    }
    auto* label = new QLabel(o.label, this);
    label->setObjectName(QStringLiteral("PriceRowLabel"));
    if (o.labelRole)
        styleLabel(label, *o.labelRole);
    else
        styleLabel(label, TextRole::bodyMedium, {}, o.total || o.bold ? 600 : 0);
    row->addWidget(label, 1);
    if (!o.amount.isEmpty()) {
        auto* amount = new QLabel(o.amount, this);
        amount->setObjectName(QStringLiteral("PriceRowAmount"));
        if (o.amountRole)
            styleLabel(amount, *o.amountRole, o.amountColor);
        else
            styleLabel(amount, TextRole::bodyMedium, amountColor(o), amountWeight(o));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(amount);
    }
}

}  // namespace hm
