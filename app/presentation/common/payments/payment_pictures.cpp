#include "presentation/common/payments/payment_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <initializer_list>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

// The pictures are compiled into the library; a static library needs its resources registered once.
static bool registerPaymentPictures() {
    Q_INIT_RESOURCE(payment_pictures);
    return true;
}

namespace hm {
namespace {

struct AssetRule {
    std::initializer_list<const char*> needles;
    const char* asset;
};

// Order matters: the first rule whose word occurs in the name wins.
const AssetRule kAssetRules[] = {
    {{"visa"}, "cards/visa.svg"},
    {{"mastercard", "master card"}, "cards/mastercard.svg"},
    {{"amex", "american express"}, "cards/american-express.svg"},
    {{"discover"}, "cards/discover.svg"},
    {{"diners"}, "cards/diners.svg"},
    {{"jcb"}, "cards/jcb.svg"},
    {{"elo"}, "cards/elo.svg"},
    {{"hipercard"}, "cards/hipercard.svg"},
    {{"maestro"}, "cards/maestro.svg"},
    {{"unionpay"}, "cards/unionpay.svg"},
    {{"paypal"}, "apm/paypal.svg"},
    {{"quickbooks", "qb payments"}, "apm/quickbooks.svg"},
    {{"stripe"}, "apm/stripe.svg"},
    {{"klarna"}, "apm/klarna.svg"},
    {{"alipay"}, "apm/alipay.svg"},
    {{"amazon pay"}, "apm/amazon-pay.svg"},
    {{"samsung pay"}, "apm/samsung-pay.svg"},
    {{"sepa"}, "apm/sepa.svg"},
    {{"ideal"}, "apm/ideal.svg"},
    {{"giropay"}, "apm/giropay.svg"},
    {{"bancontact"}, "apm/bancontact.svg"},
    {{"skrill"}, "apm/skrill.svg"},
    {{"crypto"}, "apm/crypto.svg"},
    {{"apple pay"}, "wallets/apple-pay.svg"},
    {{"google pay"}, "wallets/google-pay.svg"},
    {{"gift card", "gift-card"}, "generic/gift-card-generic.svg"},
    {{"credit card", "debit card"}, "generic/card-generic.svg"},
    {{"check", "cheque"}, "generic/invoice.svg"},
    {{"bank", "ach", "wire", "eft", "transfer"}, "generic/card-generic.svg"},
    {{"cash"}, "generic/card-generic-alt.svg"},
};

constexpr char16_t kPointOfSale = 0xf17e;     // point_of_sale
constexpr char16_t kDiscount = 0xe54e;        // local_offer
constexpr char16_t kQrCode = 0xef6b;          // qr_code_2
constexpr char16_t kCreditCardIcon = 0xe870;  // credit_card
constexpr char16_t kSquareOutline = 0xe3c6;   // crop_square
constexpr char16_t kCloudDoneIcon = 0xe2bf;   // cloud_done

bool containsAny(const QString& text, std::initializer_list<const char*> needles) {
    for (const char* needle : needles) {
        if (text.contains(QLatin1String(needle))) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> PaymentPictures::resolveSvgAsset(const QString& name) {
    const QString lower = name.toLower();
    for (const AssetRule& rule : kAssetRules) {
        if (containsAny(lower, rule.needles)) {
            return QStringLiteral("assets/icons/payment/") + QLatin1String(rule.asset);
        }
    }
    return std::nullopt;
}

ProcessorMark PaymentPictures::processorMark(const std::optional<QString>& gatewayName) {
    const QString lower = gatewayName.value_or(QString()).toLower();
    if (containsAny(lower, {"quickbooks", "qb", "intuit"}))
        return {QStringLiteral("QuickBooks"), QStringLiteral("assets/icons/payment/apm/quickbooks.svg"), 0,
                QColor::fromRgba(0xFF2CA01C)};
    if (lower.contains(QLatin1String("stripe")))
        return {QStringLiteral("Stripe"), QStringLiteral("assets/icons/payment/apm/stripe.svg"), 0,
                QColor::fromRgba(0xFF635BFF)};
    if (lower.contains(QLatin1String("paypal")))
        return {QStringLiteral("PayPal"), QStringLiteral("assets/icons/payment/apm/paypal.svg"), 0,
                QColor::fromRgba(0xFF003087)};
    if (lower.contains(QLatin1String("square")))
        return {QStringLiteral("Square"), std::nullopt, kSquareOutline, QColor::fromRgba(0xFF006AFF)};
    return {QStringLiteral("Online"), std::nullopt, kCloudDoneIcon, QColor()};
}

std::pair<char16_t, QColor> PaymentPictures::fallbackIcon(const QString& name) {
    const QString lower = name.toLower();
    if (containsAny(lower, {"station", "terminal"})) return {kPointOfSale, QColor()};
    if (containsAny(lower, {"discount", "friendly"})) return {kDiscount, QColor::fromRgba(0xFFFFA000)};
    if (lower.contains(QLatin1String("pix"))) return {kQrCode, QColor::fromRgba(0xFF32BCAD)};
    return {kCreditCardIcon, QColor()};
}

QPixmap PaymentPictures::render(const QString& asset, QSize size, qreal radius) {
    static const bool registered = registerPaymentPictures();
    Q_UNUSED(registered);
    QSvgRenderer renderer(QStringLiteral(":/") + asset);
    if (!renderer.isValid()) return {};
    const qreal ratio = 2.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(clip);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap PaymentPictures::methodPicture(const QString& name, QSize size) {
    if (const std::optional<QString> asset = resolveSvgAsset(name)) {
        const QPixmap picture = render(*asset, size);
        if (!picture.isNull()) return picture;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto [icon, color] = fallbackIcon(name);
    if (!color.isValid()) {
        const bool terminal = icon == kPointOfSale;
        color = terminal ? (scheme.tertiary.isValid() ? scheme.tertiary : scheme.secondary) : scheme.outline;
    }
    const qreal ratio = 2.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 3, 3);
    const int glyph = std::min(16, std::min(size.width(), size.height()) - 2);
    const QPixmap mark = glyphPixmap(icon, glyph, Qt::white);
    painter.drawPixmap(QPointF((size.width() - glyph) / 2.0, (size.height() - glyph) / 2.0), mark);
    return pixmap;
}

}  // namespace hm
