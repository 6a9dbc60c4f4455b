#include "presentation/common/payments/quote_deposit_payment_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/quote_deposit_payment_link_actions.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/color_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kSavings = 0xe2eb;  // savings
constexpr QRgb kPending = 0xFFF57C00;
constexpr QRgb kPaid = 0xFF4CAF50;

}  // namespace

QuoteDepositPaymentTile::QuoteDepositPaymentTile(const QuoteDepositPayment& payment, const QString& quoteId,
                                                 const QString& amountText, bool showAmounts,
                                                 std::optional<QString> paymentUrl, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("QuoteDepositPaymentTile"));
    const AppLocalizations& texts = uiTexts();
    const ThemeData& theme = AppTheme::current();
    const bool pending = payment.isPending();
    const QColor status = QColor::fromRgba(pending ? kPending : kPaid);
    const int radius = qRound(12 * theme.radius.scale);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("#QuoteDepositPaymentTile { background: %1; border: 1px solid %2; border-radius: "
                       "%3px; } #DepositIcon, #DepositStatusChip { background: %4; border-radius: %5px; }")
            .arg(colorToCssRgba(status, 0.05), colorToCssRgba(status, 0.25))
            .arg(radius)
            .arg(colorToCssRgba(status, 0.12))
            .arg(qRound(8 * theme.radius.scale)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("DepositIcon"));
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(kSavings, 20, status));
    top->addWidget(icon, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* firstLine = new QHBoxLayout;
    auto* title = new QLabel(payment.number.value_or(texts.depositPending()), this);
    title->setObjectName(QStringLiteral("DepositTitle"));
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyLarge, {}, QFont::DemiBold);
    auto* amount = new QLabel(showAmounts ? amountText : QStringLiteral("***"), this);
    amount->setObjectName(QStringLiteral("DepositAmount"));
    amount->setTextFormat(Qt::PlainText);
    styleLabel(amount, TextRole::bodyLarge, status, QFont::Bold);
    firstLine->addWidget(title, 1);
    firstLine->addWidget(amount);
    text->addLayout(firstLine);
    auto* chip = new QLabel(pending ? texts.depositPending() : texts.depositPaid(), this);
    chip->setObjectName(QStringLiteral("DepositStatusChip"));
    chip->setContentsMargins(8, 2, 8, 2);
    styleLabel(chip, TextRole::labelSmall, status, QFont::DemiBold);
    text->addWidget(chip, 0, Qt::AlignLeft);
    if (!payment.description.value_or(QString()).isEmpty()) {
        auto* description = new QLabel(*payment.description, this);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        styleLabel(description, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        text->addWidget(description);
    }
    top->addLayout(text, 1);
    column->addLayout(top);
    if (pending) {
        column->addWidget(
            new QuoteDepositPaymentLinkActions(quoteId, paymentUrl ? paymentUrl : payment.paymentUrl, this));
    }
}

}  // namespace hm
