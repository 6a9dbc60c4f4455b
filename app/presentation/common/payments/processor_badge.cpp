#include "presentation/common/payments/processor_badge.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/payment_pictures.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/color_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ProcessorBadge::ProcessorBadge(const std::optional<QString>& gatewayName, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ProcessorBadge"));
    const ThemeData& theme = AppTheme::current();
    const ProcessorMark mark = PaymentPictures::processorMark(gatewayName);
    label_ = mark.label;
    const QColor color = mark.color.isValid() ? mark.color : theme.scheme.primary;
    const QString fill = mark.color.isValid() ? colorToCssRgba(mark.color, 0.12)
                                              : colorToCssRgba(theme.scheme.primaryContainer, 0.5);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#ProcessorBadge { background: %1; border-radius: %2px; }")
                      .arg(fill)
                      .arg(qRound(12 * theme.radius.scale)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 8, 2);
    row->setSpacing(4);
    auto* picture = new QLabel(this);
    picture->setPixmap(mark.asset ? PaymentPictures::render(*mark.asset, QSize(21, 14), 2)
                                  : glyphPixmap(mark.icon, 13, color));
    row->addWidget(picture);
    auto* text = new QLabel(mark.label, this);
    text->setTextFormat(Qt::PlainText);
    QFont font = text->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    row->addWidget(text);
}

}  // namespace hm
