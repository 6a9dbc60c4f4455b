#include "presentation/common/payments/card_preview.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "presentation/common/payments/card_brand.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

constexpr double kAspect = 1.586;
constexpr double kMaxWidth = 380;
constexpr double kPadding = 20;
// Room around the card for its shadow (10 down, blurred 20).
constexpr double kSideRoom = 12;
constexpr double kBottomRoom = 30;

struct BrandLook {
    const char16_t* name;
    QRgb start;
    QRgb end;
    const char16_t* mark;
};

constexpr BrandLook kLooks[] = {
    {u"visa", 0xFF1A1F71, 0xFF2B4ABF, u"VISA"}, {u"mastercard", 0xFF1A1A2E, 0xFF16213E, u"MC"},
    {u"amex", 0xFF006FCF, 0xFF0099EF, u"AMEX"}, {u"discover", 0xFFFF6600, 0xFFFF9933, u"DISC"},
    {u"unknown", 0xFF2D3436, 0xFF636E72, u""},
};

const BrandLook& lookOf(const QString& brand) {
    for (const BrandLook& look : kLooks)
        if (brand == QStringView(look.name)) return look;
    return kLooks[std::size(kLooks) - 1];
}

QFont cardFont(double size, int weight, double spacing, bool monospace = false) {
    QFont font = monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// A caption over a value, both in white, aligned left or right inside `area`.
void drawLabelPair(QPainter& painter, const QRectF& area, const QString& caption, const QString& value,
                   Qt::Alignment align) {
    const QFont captionFont = cardFont(9, 400, 1);
    const QFont valueFont = cardFont(13, 500, 1);
    const double captionHeight = QFontMetricsF(captionFont).height();
    const double valueHeight = QFontMetricsF(valueFont).height();
    const double top = area.bottom() - captionHeight - 2 - valueHeight;
    painter.setFont(captionFont);
    painter.setPen(QColor(255, 255, 255, 153));
    painter.drawText(QRectF(area.left(), top, area.width(), captionHeight), align | Qt::AlignVCenter,
                     caption);
    painter.setFont(valueFont);
    painter.setPen(Qt::white);
    const QString shown = QFontMetricsF(valueFont).elidedText(value, Qt::ElideRight, area.width());
    painter.drawText(QRectF(area.left(), top + captionHeight + 2, area.width(), valueHeight),
                     align | Qt::AlignVCenter, shown);
}

}  // namespace

CardPreview::CardPreview(CardPreviewData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(QStringLiteral("CardPreview"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardPreview::setData(CardPreviewData data) {
    data_ = std::move(data);
    update();
}

QString CardPreview::brand() const {
    return detectCardBrand(data_.number);
}

QString CardPreview::brandMark() const {
    return QString::fromUtf16(lookOf(brand()).mark);
}

QString CardPreview::numberText() const {
    return data_.number.isEmpty() ? QStringLiteral("••••  ••••  ••••  ••••") : data_.number;
}

QString CardPreview::holderText() const {
    // Never trimmed: what was typed is what the card shows.
    return data_.holderName.isEmpty() ? uiTexts().yourName() : data_.holderName.toUpper();
}

QString CardPreview::expiryText() const {
    const QString month = data_.expiryMonth.isEmpty() ? QStringLiteral("MM") : data_.expiryMonth;
    const QString& year = data_.expiryYear;
    const QString shortYear = year.isEmpty() ? QStringLiteral("YY") : year.size() >= 2 ? year.right(2) : year;
    return month + u'/' + shortYear;
}

QColor CardPreview::gradientStart() const {
    return QColor::fromRgba(lookOf(brand()).start);
}

QColor CardPreview::gradientEnd() const {
    return QColor::fromRgba(lookOf(brand()).end);
}

QSize CardPreview::sizeHint() const {
    const int width = qRound(kMaxWidth + 2 * kSideRoom);
    return {width, heightForWidth(width)};
}

int CardPreview::heightForWidth(int width) const {
    const double cardWidth = std::min(kMaxWidth, std::max(0.0, width - 2 * kSideRoom));
    return qRound(cardWidth / kAspect + kBottomRoom);
}

QRectF CardPreview::cardRect() const {
    const double byWidth = std::min(kMaxWidth, width() - 2 * kSideRoom);
    const double byHeight = (height() - kBottomRoom) * kAspect;
    const double cardWidth = std::max(0.0, std::min(byWidth, byHeight));
    return {kSideRoom, 4, cardWidth, cardWidth / kAspect};
}

void CardPreview::paintEvent(QPaintEvent*) {
    const QRectF card = cardRect();
    if (card.width() < 40) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double radius = scaledRadius(this, 16);
    const QColor start = gradientStart();

    // Soft shadow in the brand's colour: stacked translucent outlines stand in for a 20 px blur.
    painter.setPen(Qt::NoPen);
    for (int step = 10; step >= 1; --step) {
        QColor shade = start;
        shade.setAlphaF(0.4 / 10.0 * (11 - step) / 5.5);
        painter.setBrush(shade);
        const double grow = step;
        painter.drawRoundedRect(card.translated(0, 10).adjusted(-grow + 4, -grow + 4, grow - 4, grow - 4),
                                radius + grow, radius + grow);
    }

    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, start);
    fill.setColorAt(1, gradientEnd());
    painter.setBrush(fill);
    painter.drawRoundedRect(card, radius, radius);

    const QRectF inner = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The chip: a gold tile with the outline of its contact plate.
    const QRectF chip(inner.left(), inner.top(), 40, 28);
    QLinearGradient gold(chip.topLeft(), chip.topRight());
    gold.setColorAt(0, QColor(0xFFD4AF37));
    gold.setColorAt(1, QColor(0xFFF5D060));
    painter.setBrush(gold);
    painter.drawRoundedRect(chip, scaledRadius(this, 4), scaledRadius(this, 4));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xFFB8860B), 0.5));
    painter.drawRoundedRect(QRectF(chip.center() - QPointF(14, 9), QSizeF(28, 18)), 3, 3);

    const QString mark = brandMark();
    if (!mark.isEmpty()) {
        QFont markFont = cardFont(20, 700, 2);
        markFont.setItalic(true);
        painter.setFont(markFont);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), chip.height()),
                         Qt::AlignRight | Qt::AlignVCenter, mark);
    }

    // The number sits midway between the top and bottom rows, shrunk when it is wider than the card.
    QFont numberFont = cardFont(20, 500, 2.5, true);
    const QString number = numberText();
    const double natural = QFontMetricsF(numberFont).horizontalAdvance(number);
    if (natural > inner.width() && natural > 0) {
        const double factor = inner.width() / natural;
        numberFont.setPixelSize(std::max(8, int(20 * factor)));
        numberFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.5 * factor);
    }
    painter.setFont(numberFont);
    painter.setPen(Qt::white);
    const double bottomRow =
        QFontMetricsF(cardFont(9, 400, 1)).height() + 2 + QFontMetricsF(cardFont(13, 500, 1)).height();
    const QRectF middle(inner.left(), chip.bottom(), inner.width(),
                        inner.bottom() - bottomRow - chip.bottom());
    painter.drawText(middle, Qt::AlignLeft | Qt::AlignVCenter, number);

    const double expiryWidth = 70;
    const QRectF holderArea(inner.left(), inner.top(), inner.width() - expiryWidth - 16, inner.height());
    drawLabelPair(painter, holderArea, QStringLiteral("CARD HOLDER"), holderText(), Qt::AlignLeft);
    const QRectF expiryArea(inner.right() - expiryWidth, inner.top(), expiryWidth, inner.height());
    drawLabelPair(painter, expiryArea, uiTexts().cardExpires(), expiryText(), Qt::AlignRight);
}

}  // namespace hm
