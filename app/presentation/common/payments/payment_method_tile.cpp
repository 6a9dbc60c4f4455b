#include "presentation/common/payments/payment_method_tile.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/payment_pictures.h"
#include "presentation/common/payments/processor_badge.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

PaymentMethodTile::PaymentMethodTile(const PaymentMethod& method, bool selected, QWidget* parent)
    : TappableRow(selected, parent) {
    setObjectName(QStringLiteral("PaymentMethodTile"));
    setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    auto* picture = new QLabel(this);
    picture->setPixmap(PaymentPictures::methodPicture(method.name, QSize(36, 24)));
    row->addWidget(picture);
    auto* name = new ElidedLabel(method.name, this);
    name->setObjectName(QStringLiteral("PaymentMethodName"));
    styleLabel(name, TextRole::bodyLarge, {}, selected ? QFont::DemiBold : QFont::Normal);
    row->addWidget(name, 1);
    if (method.paymentGatewayId) row->addWidget(new ProcessorBadge(method.gatewayName, this));
    if (selected) {
        auto* check = new QLabel(this);
        check->setObjectName(QStringLiteral("PaymentMethodChosen"));
        check->setPixmap(glyphPixmap(0xe86c /* check_circle */, 22, scheme.primary));
        row->addWidget(check);
    }
}

}  // namespace hm
