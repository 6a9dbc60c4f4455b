#include "presentation/features/project_billing/billing_document_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/invoice_status_text.h"
#include "presentation/features/client_sections/document_looks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/features/project_billing/billing_glyphs.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

// One row of the money tree: a tinted icon, a title (with an optional chip) over a coloured line, and the
// amount at the right.
struct BillingPreviewLook {
    char16_t icon = 0;
    QColor colour;
    QString title;
    QString chip;  // beside the title, in blue
    QString subtitle;
    QColor subtitleColour;
    QString amount;
    QColor amountColour;
    QString trailingChip;  // under the amount, in the row's colour
    bool dot = false;      // a small dot instead of the icon tile
};

QLabel* billingChipLabel(const QString& text, const QColor& colour) {
    auto* chip = new QLabel(text);
    chip->setTextFormat(Qt::PlainText);
    QColor tint = colour;
    tint.setAlphaF(0.10);
    chip->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:6px;padding:1px 6px;")
                            .arg(tint.name(QColor::HexArgb), colour.name()));
    styleLabel(chip, TextRole::labelSmall, colour, 600);
    return chip;
}

ClickableFrame* billingPreviewRow(const BillingPreviewLook& look, std::function<void()> onTap) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* frame = new ClickableFrame(std::move(onTap), nullptr);
    frame->setObjectName(QStringLiteral("billingPreviewRow"));
    frame->setCursor(Qt::PointingHandCursor);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(4, 6, 4, 6);
    line->setSpacing(10);
    auto* lead = new QLabel;
    if (look.dot) {
        lead->setFixedSize(10, 10);
        lead->setStyleSheet(QStringLiteral("background:%1;border-radius:5px;").arg(look.colour.name()));
    } else {
        QColor tint = look.colour;
        tint.setAlphaF(0.10);
        lead->setFixedSize(32, 32);
        lead->setAlignment(Qt::AlignCenter);
        lead->setStyleSheet(
            QStringLiteral("background:%1;border-radius:8px;").arg(tint.name(QColor::HexArgb)));
        lead->setPixmap(glyphPixmap(look.icon, 18, look.colour));
    }
    line->addWidget(lead);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    auto* title = new QLabel(look.title);
    title->setObjectName(QStringLiteral("billingRowTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setMinimumWidth(40);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    styleLabel(title, TextRole::bodyMedium, {}, 600);
    titleLine->addWidget(title, 1);
    if (!look.chip.isEmpty()) titleLine->addWidget(billingChipLabel(look.chip, QColor::fromRgba(0xFF1E5DA3)));
    texts->addLayout(titleLine);
    auto* subtitle = new QLabel(look.subtitle);
    subtitle->setObjectName(QStringLiteral("billingRowSubtitle"));
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::labelSmall,
               look.subtitleColour.isValid() ? look.subtitleColour : scheme.onSurfaceVariant);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    auto* amount = new QLabel(look.amount);
    amount->setObjectName(QStringLiteral("billingRowAmount"));
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    styleLabel(amount, TextRole::bodyMedium, look.amountColour.isValid() ? look.amountColour : scheme.primary,
               700);
    right->addWidget(amount, 0, Qt::AlignRight);
    if (!look.trailingChip.isEmpty())
        right->addWidget(billingChipLabel(look.trailingChip, look.colour), 0, Qt::AlignRight);
    line->addLayout(right);
    auto* chevron = new QLabel;
    chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 18, scheme.onSurfaceVariant));
    line->addWidget(chevron);
    return frame;
}

}  // namespace

QString billingQuoteStatusText(QuoteStatus status) {
    switch (status) {
        case QuoteStatus::draft:
            return uiText(&L::requisitionStatusDraft, "Draft");
        case QuoteStatus::sent:
            return uiText(&L::statusSent, "Sent");
        case QuoteStatus::accepted:
            return uiText(&L::statusAccepted, "Accepted");
        case QuoteStatus::rejected:
            return uiText(&L::requisitionStatusRejected, "Rejected");
        case QuoteStatus::expired:
            return uiText(&L::statusExpired, "Expired");
        case QuoteStatus::superseded:
            return uiText(&L::statusSuperseded, "Superseded");
    }
    return {};
}

quint32 billingQuoteStatusColor(QuoteStatus status) {
    switch (status) {
        case QuoteStatus::sent:
            return 0xFF2196F3;
        case QuoteStatus::accepted:
            return 0xFF4CAF50;
        case QuoteStatus::rejected:
            return 0xFFE53935;
        case QuoteStatus::expired:
            return 0xFFFF9800;
        default:
            return 0xFF9E9E9E;
    }
}

quint32 billingInvoiceIconColor(InvoiceStatus status) {
    return invoiceStatusColor(status);
}

quint32 billingPaymentColor(PaymentStatus status) {
    switch (status) {
        case PaymentStatus::completed:
            return 0xFF2B7A48;
        case PaymentStatus::refunded:
        case PaymentStatus::partiallyRefunded:
            return 0xFF9C27B0;
        case PaymentStatus::failed:
            return 0xFFBF2E28;
        case PaymentStatus::pending:
            break;
    }
    return 0xFF8C5A00;
}

char16_t billingPaymentGlyph(PaymentStatus status) {
    switch (status) {
        case PaymentStatus::completed:
            return Glyph::check;
        case PaymentStatus::refunded:
        case PaymentStatus::partiallyRefunded:
            return billing_glyph::undo;
        default:
            return Glyph::schedule;
    }
}

QString billingQuoteTitle(const Quote& quote) {
    QString title = document_look::numberOrShortId(quote.number, quote.id);
    const QString name = quote.name.value_or(QString()).trimmed();
    if (!name.isEmpty()) title += QStringLiteral(" · ") + name;
    return title;
}

QWidget* billingQuoteRow(const Quote& quote, const SectionFormats& formats, BillingQuoteActions actions) {
    const QColor colour = QColor::fromRgba(billingQuoteStatusColor(quote.status));
    BillingPreviewLook look;
    look.icon = Glyph::receipt;
    look.colour = colour;
    look.title = billingQuoteTitle(quote);
    look.subtitle = billingQuoteStatusText(quote.status);
    look.subtitleColour = colour;
    look.amount = formats.amount(quote.total);
    ClickableFrame* row = billingPreviewRow(look, actions.open);
    row->setObjectName(QStringLiteral("billingQuoteRow"));
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(row, &QWidget::customContextMenuRequested, row, [row, actions](const QPoint& at) {
        QMenu menu(row);
        const auto entry = [&menu](const QString& text, const std::function<void()>& run) {
            QAction* action = menu.addAction(text);
            QObject::connect(action, &QAction::triggered, &menu, [run] {
                if (run) run();
            });
            return action;
        };
        entry(uiText(&L::viewQuote, "View Estimate"), actions.open);
        entry(uiText(&L::editQuote, "Edit Estimate"), actions.edit);
        if (actions.replaceAccepted)
            entry(uiText(&L::replaceAcceptedQuote, "Replace Accepted Estimate"), actions.replaceAccepted);
        QAction* remove = entry(uiText(&L::deleteQuote, "Delete Estimate"), actions.remove);
        remove->setProperty("hmDanger", true);
        menu.exec(row->mapToGlobal(at));
    });
    return row;
}

QWidget* billingOrderRow(const Order& order, const SectionFormats& formats) {
    const QColor colour = QColor::fromRgba(orderPaymentStatusColor(order.paymentStatus));
    BillingPreviewLook look;
    look.dot = true;
    look.colour = colour;
    look.title = document_look::numberOrShortId(order.number, order.id);
    const AppLocalizations& texts = uiTexts();
    switch (order.paymentStatus) {
        case OrderPaymentStatus::unpaid:
            look.subtitle = texts.paymentStatusUnpaid();
            break;
        case OrderPaymentStatus::partial:
            look.subtitle = texts.paymentStatusPartial();
            break;
        case OrderPaymentStatus::paid:
            look.subtitle = texts.paymentStatusPaid();
            break;
        case OrderPaymentStatus::refunded:
            look.subtitle = texts.paymentStatusRefunded();
            break;
    }
    look.subtitleColour = colour;
    look.amount = formats.amount(order.total);
    const QString id = order.id;
    ClickableFrame* row = billingPreviewRow(look, [id] {
        navigateFromShell(
            QStringLiteral("/orders/detail/") + QString::fromLatin1(QUrl::toPercentEncoding(id)), true);
    });
    row->setObjectName(QStringLiteral("billingOrderRow"));
    return row;
}

QWidget* billingInvoiceRow(const Invoice& invoice, const SectionFormats& formats,
                           std::function<void()> open) {
    BillingPreviewLook look;
    look.icon = Glyph::receipt;
    look.colour = QColor::fromRgba(billingInvoiceIconColor(invoice.status));
    look.title = invoice.invoiceNumber;
    look.subtitle = invoiceStatusText(invoice, uiTexts());
    look.subtitleColour = QColor::fromRgba(invoice.statusColor());
    look.amount = formats.amount(invoice.total);
    ClickableFrame* row = billingPreviewRow(look, std::move(open));
    row->setObjectName(QStringLiteral("billingInvoiceRow"));
    return row;
}

QWidget* billingPaymentRow(const Payment& payment, const SectionFormats& formats,
                           std::function<void()> open) {
    const QColor colour = QColor::fromRgba(billingPaymentColor(payment.status));
    BillingPreviewLook look;
    look.icon = billingPaymentGlyph(payment.status);
    look.colour = colour;
    look.title = payment.paymentMethod;
    if (payment.quoteId) look.chip = uiText(&L::invoiceTypeDeposit, "Deposit");
    look.subtitle = mediumDateText(payment.paymentDate.toQDateTime().date());
    look.amount = formats.amount(payment.amount);
    look.amountColour = colour;
    look.trailingChip = payment.statusLabel();
    ClickableFrame* row = billingPreviewRow(look, std::move(open));
    row->setObjectName(QStringLiteral("billingPaymentRow"));
    return row;
}

}  // namespace hm
