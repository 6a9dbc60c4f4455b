#include "presentation/features/billing/payment_list_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "data/models/billing/payment.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kPaymentCardIcon = 0xe870;  // credit_card
constexpr char16_t kPaymentBankIcon = 0xe84f;  // account_balance

QLabel* paymentCardText(const QString& text, TextRole role, const QColor& color = {}, int weight = 0) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, color, weight);
    // The shell's style sheet paints labels in the theme's ink unless the label names its own colour.
    if (color.isValid()) label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

}  // namespace

QColor paymentListStatusColor(const Payment& payment) {
    switch (payment.status) {
        case PaymentStatus::pending:
            return QColor(0xFF8C5A00);
        case PaymentStatus::completed:
            return QColor(0xFF2B7A48);
        case PaymentStatus::failed:
            return QColor(0xFFBF2E28);
        case PaymentStatus::refunded:
            return QColor(0xFF9E9E9E);
        case PaymentStatus::partiallyRefunded:
            return QColor(0xFFFF9800);
    }
    return QColor(0xFF9E9E9E);
}

char16_t paymentMethodIcon(const QString& method) {
    const QString lower = method.toLower();
    for (const char* word : {"credit", "card"})
        if (lower.contains(QLatin1String(word))) return kPaymentCardIcon;
    for (const char* word : {"check", "cheque", "bank", "ach", "wire"})
        if (lower.contains(QLatin1String(word))) return kPaymentBankIcon;
    if (lower.contains(QLatin1String("cash"))) return Glyph::attachMoney;
    return Glyph::payments;
}

QString paymentGatewayText(const Json& response, const char* key, const char* otherKey) {
    for (const char* name : {key, otherKey}) {
        if (!name || !response.is_object()) continue;
        const auto it = response.find(name);
        if (it == response.end() || it->is_null()) continue;
        return it->is_string() ? QString::fromStdString(it->get<std::string>())
                               : QString::fromStdString(it->dump());
    }
    return {};
}

PaymentListCard::PaymentListCard(const Payment& payment, const SectionFormats& formats,
                                 std::function<void()> onOpen, QWidget* parent)
    : QFrame(parent), onOpen_(std::move(onOpen)) {
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("paymentListCard"));
    setStyleSheet(
        QStringLiteral("#paymentListCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    setCursor(Qt::PointingHandCursor);
    const QColor tone = readableWarmColor(paymentListStatusColor(payment),
                                          colors.isDark() ? Brightness::dark : Brightness::light);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto* tile = new QLabel;
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(glyphIcon(paymentMethodIcon(payment.paymentMethod), 20, tone).pixmap(20, 20));
    QColor tint = tone;
    tint.setAlphaF(0.12f);
    tile->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(tint.name(QColor::HexArgb)));
    row->addWidget(tile, 0, Qt::AlignTop);

    auto* details = new QVBoxLayout;
    details->setSpacing(2);
    details->addWidget(paymentCardText(payment.paymentMethod, TextRole::bodyMedium, {}, QFont::DemiBold));
    const QColor muted = colors[u"muted"];
    if (payment.clientName && !payment.clientName->isEmpty())
        details->addWidget(paymentCardText(*payment.clientName, TextRole::bodySmall, muted));
    details->addWidget(paymentCardText(formats.dates.formatDate(payment.paymentDate.toQDateTime()),
                                       TextRole::bodySmall, muted));
    if (payment.projectCode && !payment.projectCode->isEmpty()) {
        auto* code = new QHBoxLayout;
        code->addWidget(new ProjectCodeBadge(*payment.projectCode));
        code->addStretch(1);
        details->addLayout(code);
    }
    if (payment.referenceNumber && !payment.referenceNumber->isEmpty())
        details->addWidget(
            paymentCardText(QStringLiteral("Ref: ") + *payment.referenceNumber, TextRole::labelSmall, muted));
    row->addLayout(details, 1);

    auto* money = new QVBoxLayout;
    auto* amount = paymentCardText(formats.amount(payment.amount), TextRole::titleLarge, tone, QFont::Bold);
    amount->setAlignment(Qt::AlignRight);
    money->addWidget(amount);
    StatusBadgeOptions badge;
    badge.label = payment.statusLabel();
    badge.size = BadgeSize::small;
    badge.tone = paymentListStatusColor(payment);
    money->addWidget(new StatusBadge(badge), 0, Qt::AlignRight);
    money->addStretch(1);
    row->addLayout(money);
    if (payment.gateway) {
        QColor primary = colors[u"primary"];
        primary.setAlphaF(0.6f);
        auto* card = new QLabel;
        card->setPixmap(glyphIcon(kPaymentCardIcon, 14, primary).pixmap(14, 14));
        row->addWidget(card, 0, Qt::AlignTop);
    }
}

void PaymentListCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_)
        onOpen_();
}

}  // namespace hm
