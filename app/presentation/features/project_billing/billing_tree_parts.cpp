#include "presentation/features/project_billing/billing_tree_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_check_badge.h"
#include "presentation/common/quickbooks/qb_open_button.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/document_looks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/features/project_billing/billing_glyphs.h"
#include "presentation/features/project_billing/billing_totals.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr int kBillingIndent = 16;
constexpr int kBillingToggleColumn = 24;

// The dashed outline of a placeholder.
class BillingDashedFrame : public ClickableFrame {
public:
    BillingDashedFrame(std::function<void()> onClick, double opacity)
        : ClickableFrame(std::move(onClick), nullptr), opacity_(opacity) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        ClickableFrame::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor colour = AppTheme::current().scheme.outline;
        colour.setAlphaF(opacity_);
        QPen pen(colour, 1, Qt::DashLine);
        painter.setPen(pen);
        const double radius = 8.0 * AppTheme::current().radius.scale;
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    double opacity_;
};

QLabel* billingAmountLabel(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::titleMedium, colour, 700);
    return label;
}

}  // namespace

QWidget* billingSlotRow(char16_t icon, const QString& label, const QString& hint,
                        std::function<void()> action) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool enabled = bool(action);
    auto* frame = new BillingDashedFrame(action ? std::move(action) : std::function<void()>([] {}),
                                         enabled ? 1.0 : 0.5);
    frame->setObjectName(enabled ? QStringLiteral("billingSlotActive")
                                 : QStringLiteral("billingSlotInactive"));
    if (enabled) frame->setCursor(Qt::PointingHandCursor);
    QColor textColour = enabled ? scheme.onSurface : scheme.onSurfaceVariant;
    if (!enabled) textColour.setAlphaF(0.55);
    QColor iconColour = enabled ? scheme.primary : textColour;
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(10, 8, 10, 8);
    line->setSpacing(10);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(glyphPixmap(icon, 18, iconColour));
    line->addWidget(iconLabel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* title = new QLabel(label);
    title->setObjectName(QStringLiteral("billingSlotLabel"));
    styleLabel(title, TextRole::bodyMedium, textColour, enabled ? 600 : 500);
    texts->addWidget(title);
    auto* subtitle = new QLabel(hint);
    subtitle->setObjectName(QStringLiteral("billingSlotHint"));
    QColor hintColour = scheme.onSurfaceVariant;
    if (!enabled) hintColour.setAlphaF(0.55);
    styleLabel(subtitle, TextRole::labelSmall, hintColour);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    if (enabled) {
        auto* plus = new QLabel;
        plus->setPixmap(glyphPixmap(Glyph::add, 18, scheme.primary));
        line->addWidget(plus);
    }
    return frame;
}

QWidget* billingMoreLink(const QString& label, std::function<void()> action) {
    auto* link = new QPushButton(label);
    link->setObjectName(QStringLiteral("billingMoreLink"));
    link->setProperty("hmVariant", QStringLiteral("text"));
    link->setIcon(glyphIcon(billing_glyph::expandMore, 16, AppTheme::current().scheme.primary));
    link->setCursor(Qt::PointingHandCursor);
    QObject::connect(link, &QPushButton::clicked, link, [action = std::move(action)] { action(); });
    return link;
}

QWidget* billingSupersededWarning(const Invoice& invoice, const Order& supersededOrder,
                                  const Order& currentOrder, const SectionFormats& formats) {
    const QString id = invoice.id;
    auto* frame = new ClickableFrame(
        [id] {
            navigateFromShell(
                QStringLiteral("/invoices/detail/") + QString::fromLatin1(QUrl::toPercentEncoding(id)), true);
        },
        nullptr);
    frame->setObjectName(QStringLiteral("billingSupersededWarning"));
    frame->setCursor(Qt::PointingHandCursor);
    QColor tint = QColor::fromRgba(0xFFFFC107);
    tint.setAlphaF(0.12);
    QColor border = QColor::fromRgba(0xFFFFC107);
    border.setAlphaF(0.5);
    frame->setStyleSheet(
        QStringLiteral("#billingSupersededWarning{background:%1;border:1px solid %2;border-radius:%3px;}")
            .arg(tint.name(QColor::HexArgb), border.name(QColor::HexArgb))
            .arg(int(8 * AppTheme::current().radius.scale)));
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(10, 8, 10, 8);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(billing_glyph::warning, 18, QColor::fromRgba(0xFFFF8F00)));
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(
        uiText(&L::billingSupersededInvoiceWarningTitle, "Outstanding invoice from a superseded estimate"));
    title->setWordWrap(true);
    styleLabel(title, TextRole::bodySmall, QColor::fromRgba(0xFFFF6F00), 700);
    texts->addWidget(title);
    const double outstanding = invoice.balanceDue();
    auto* body = new QLabel(uiTexts().billingSupersededInvoiceWarningBody(
        invoice.invoiceNumber, formats.amount(outstanding),
        document_look::numberOrShortId(supersededOrder.number, supersededOrder.id),
        document_look::numberOrShortId(currentOrder.number, currentOrder.id)));
    body->setObjectName(QStringLiteral("billingSupersededWarningBody"));
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    styleLabel(body, TextRole::labelSmall, AppTheme::current().scheme.onSurface);
    texts->addWidget(body);
    line->addLayout(texts, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 18, AppTheme::current().scheme.onSurfaceVariant));
    line->addWidget(chevron);
    return frame;
}

QWidget* billingRow(state::ProviderContainer& container, const BillingRowFrame& frame, QWidget* content,
                    const SectionFormats& formats) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("billingRow"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(frame.depth * kBillingIndent, 0, 0, 0);
    column->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (frame.siblingsHaveToggle) {
        if (frame.canFold) {
            auto* chevron = new QToolButton;
            chevron->setObjectName(QStringLiteral("billingRowToggle"));
            chevron->setAutoRaise(true);
            chevron->setFixedSize(kBillingToggleColumn, kBillingToggleColumn);
            chevron->setIcon(glyphIcon(frame.collapsed ? Glyph::chevronRight : billing_glyph::expandMore, 18,
                                       scheme.onSurfaceVariant));
            QObject::connect(chevron, &QToolButton::clicked, chevron, [toggle = frame.toggle] {
                if (toggle) toggle();
            });
            line->addWidget(chevron);
        } else {
            auto* connector = new QFrame;
            connector->setFixedWidth(kBillingToggleColumn);
            if (frame.depth > 0) {
                connector->setFixedHeight(1);
                connector->setStyleSheet(
                    QStringLiteral("background:transparent;border:none;border-top:1px solid %1;"
                                   "margin-left:8px;margin-right:8px;")
                        .arg(scheme.outlineVariant.name()));
            }
            line->addWidget(connector, 0, Qt::AlignVCenter);
        }
    }
    line->addWidget(content, 1);
    if (QbOpenButton* open = QbOpenButton::forRow(container, frame.reconciliationRow)) line->addWidget(open);
    column->addLayout(line);
    if (frame.reconciliationRow) {
        auto* badgeLine = new QHBoxLayout;
        badgeLine->setContentsMargins(frame.siblingsHaveToggle ? kBillingToggleColumn + 4 : 4, 0, 0, 0);
        badgeLine->addWidget(new QbCheckBadge(
            container, frame.reconciliationRow, formats.showMoney,
            [formats](double amount) { return formats.money.format(amount); }, frame.projectId));
        column->addLayout(badgeLine);
    }
    return holder;
}

QWidget* billingTotalsStrip(const BillingTotals& totals, const SectionFormats& formats) {
    const QColor green = QColor::fromRgba(0xFF2B7A48);
    const QColor red = QColor::fromRgba(0xFFBF2E28);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("billingTotals"));
    QColor fill = scheme.surfaceContainerHighest;
    fill.setAlphaF(0.5);
    strip->setStyleSheet(QStringLiteral("#billingTotals{background:%1;border-radius:%2px;}")
                             .arg(fill.name(QColor::HexArgb))
                             .arg(int(12 * AppTheme::current().radius.scale)));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 10, 12, 10);
    const auto half = [&](const QString& label, const QString& amount, const QColor& colour,
                          const QString& name) {
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* caption = new QLabel(label);
        styleLabel(caption, TextRole::labelSmall, scheme.onSurfaceVariant);
        column->addWidget(caption, 0, Qt::AlignHCenter);
        QLabel* figure = billingAmountLabel(amount, colour);
        figure->setObjectName(name);
        column->addWidget(figure, 0, Qt::AlignHCenter);
        return column;
    };
    row->addLayout(half(uiText(&L::totalPaid, "Total Paid"), formats.amount(totals.paid), green,
                        QStringLiteral("billingTotalPaid")),
                   1);
    auto* divider = new QFrame;
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(scheme.outlineVariant.name()));
    row->addWidget(divider);
    const double difference = totals.difference();
    const bool credit = difference < 0;
    QVBoxLayout* right =
        half(credit ? uiText(&L::depositOnFile, "Credit on File") : uiText(&L::balanceDue, "Balance Due"),
             formats.amount(credit ? -difference : difference), difference > 0 ? red : green,
             QStringLiteral("billingBalance"));
    if (totals.billed == 0) {
        auto* hint = new QLabel(uiText(&L::balanceAfterInvoice, "Balance shows up after the invoice"));
        hint->setObjectName(QStringLiteral("billingBalanceHint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::labelSmall, scheme.onSurfaceVariant);
        right->addWidget(hint);
    }
    row->addLayout(right, 1);
    return strip;
}

}  // namespace hm
