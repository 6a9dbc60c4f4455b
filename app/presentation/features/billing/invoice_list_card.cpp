#include "presentation/features/billing/invoice_list_card.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utils/currency_formatter.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/invoice_status_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QLabel* invoiceCardText(const QString& text, TextRole role, const QColor& color = {}, int weight = 0) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, color, weight);
    // The shell's style sheet paints labels in the theme's ink unless the label names its own colour.
    if (color.isValid()) label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

QFrame* invoiceCardPill(const QString& text, const QColor& color, char16_t icon = 0) {
    auto* pill = new QFrame;
    pill->setObjectName(QStringLiteral("invoiceCardPill"));
    QColor soft = color;
    soft.setAlphaF(0.2f);
    pill->setStyleSheet(QStringLiteral("#invoiceCardPill { background: %1; border-radius: 8px; }")
                            .arg(soft.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(6, 1, 6, 1);
    row->setSpacing(3);
    if (icon) {
        auto* glyph = new QLabel;
        glyph->setPixmap(glyphIcon(icon, 12, color).pixmap(12, 12));
        row->addWidget(glyph);
    }
    if (!text.isEmpty()) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: 10px; font-weight: 700;").arg(color.name()));
        row->addWidget(label);
    }
    return pill;
}

QString invoiceMoney(const Invoice& invoice, const LocaleId& locale, double amount) {
    return CurrencyFormatter::format(CurrencyFormatter::knownCurrencyOrUsd(invoice.currency), locale, amount,
                                     2);
}

}  // namespace

QString InvoiceListCard::customerText(const Invoice& invoice) {
    if (invoice.clientName && !invoice.clientName->isEmpty()) return *invoice.clientName;
    if (invoice.billToAccount && invoice.billToAccount->isObject()) {
        const Json& account = invoice.billToAccount->get();
        const auto name = account.find("name");
        if (name != account.end() && name->is_string())
            return QString::fromStdString(name->get<std::string>());
    }
    if (invoice.clientId) return uiTexts().clientId(invoice.clientId->left(8));
    return QString();
}

InvoiceListCard::InvoiceListCard(const Invoice& invoice, const DateFormatContext& dates, Actions actions,
                                 QWidget* parent)
    : QFrame(parent), actions_(std::move(actions)) {
    using L = AppLocalizations;
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("invoiceListCard"));
    setStyleSheet(
        QStringLiteral("#invoiceListCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    auto* title = new QHBoxLayout;
    title->addWidget(invoiceCardText(t.invoiceHashNumber(invoice.invoiceNumber), TextRole::titleMedium, {},
                                     QFont::DemiBold),
                     1);
    if (invoice.quickbooksSyncStatus || invoice.quickbooksInvoiceId) {
        auto* badge = QuickbooksSyncBadge::forInvoice(
            invoice.quickbooksInvoiceId,
            invoice.quickbooksLastSyncedAt ? std::optional(invoice.quickbooksLastSyncedAt->toQDateTime())
                                           : std::nullopt,
            invoice.quickbooksSyncStatus);
        if (invoice.isSyncedToQuickBooks()) {
            badge->setToolTip(uiText(&L::openInQuickBooks, "Open in QuickBooks"));
            badge->setCursor(Qt::PointingHandCursor);
            badge->setProperty("hmOpensQuickBooks", true);
        }
        title->addWidget(badge);
    }
    StatusBadgeOptions status;
    status.label = invoiceStatusText(invoice, t);
    status.tone =
        QColor::fromRgba(invoice.isOverpaid() ? invoice_colors::paid : invoiceStatusColor(invoice.status));
    title->addWidget(new StatusBadge(status));
    column->addLayout(title);

    const QColor muted = colors[u"muted"];
    auto* due = new QHBoxLayout;
    due->setSpacing(6);
    auto* calendar = new QLabel;
    calendar->setPixmap(glyphIcon(Glyph::calendar, 14, muted).pixmap(14, 14));
    due->addWidget(calendar);
    due->addWidget(invoiceCardText(t.dueDate(dates.formatDate(invoice.dueDate.toQDateTime())),
                                   TextRole::bodySmall, muted));
    if (invoice.isOverdue())
        due->addWidget(invoiceCardPill(t.invoiceStatusOverdue().toUpper(), QColor(HmFixed::kDanger)));
    due->addStretch(1);
    if (invoice.firstViewedAt) {
        auto* viewed = invoiceCardPill(invoice.viewCount > 1 ? QString::number(invoice.viewCount) : QString(),
                                       QColor(HmFixed::kSuccess), Glyph::visibility);
        viewed->setToolTip(t.paymentPageOpened() + QStringLiteral(" · ") +
                           t.quoteViewCount(int(invoice.viewCount)));
        due->addWidget(viewed);
    } else if (invoice.sentAt) {
        auto* unseen = invoiceCardPill(QString(), QColor(0xFF9E9E9E), Glyph::visibilityOff);
        unseen->setToolTip(t.quoteNotViewed());
        due->addWidget(unseen);
    }
    column->addLayout(due);

    const bool hasCode = invoice.projectCode && !invoice.projectCode->isEmpty();
    const bool hasName = invoice.projectName && !invoice.projectName->isEmpty();
    if (hasCode || hasName) {
        auto* job = new QHBoxLayout;
        job->setSpacing(4);
        if (hasCode) job->addWidget(new ProjectCodeBadge(*invoice.projectCode));
        if (hasName) {
            auto* name = invoiceCardText(*invoice.projectName, TextRole::labelSmall, muted);
            name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            job->addWidget(name, 1);
        }
        if (const std::optional<QString> stage = invoice.projectStageName(); stage && !stage->isEmpty()) {
            StatusBadgeOptions stageBadge;
            stageBadge.label = *stage;
            stageBadge.size = BadgeSize::small;
            stageBadge.tone = QColor::fromRgba(invoice.projectStageColor());
            job->addWidget(new StatusBadge(stageBadge));
        }
        if (!hasName) job->addStretch(1);
        column->addLayout(job);
    }

    auto* amounts = new QHBoxLayout;
    auto* customer = invoiceCardText(customerText(invoice), TextRole::bodySmall);
    customer->setWordWrap(true);
    customer->setMaximumHeight(customer->fontMetrics().lineSpacing() * 2 + 2);
    amounts->addWidget(customer, 1, Qt::AlignTop);
    auto* money = new QVBoxLayout;
    money->setSpacing(0);
    const LocaleId locale = dates.locale();
    auto* total = invoiceCardText(invoiceMoney(invoice, locale, invoice.total), TextRole::titleLarge,
                                  colors[u"primary"], QFont::Bold);
    total->setAlignment(Qt::AlignRight);
    money->addWidget(total);
    if (invoice.status == InvoiceStatus::partiallyPaid && invoice.totalPaid > 0) {
        auto* paid = invoiceCardText(
            invoiceMoney(invoice, locale, invoice.totalPaid) + QLatin1Char(' ') + t.totalPaid().toLower(),
            TextRole::bodySmall, QColor(HmFixed::kSuccess));
        auto* owed = invoiceCardText(
            invoiceMoney(invoice, locale, invoice.balanceDue()) + QLatin1Char(' ') + t.balanceDue().toLower(),
            TextRole::bodySmall,
            readableWarmColor(QColor(HmFixed::kWarning),
                              colors.isDark() ? Brightness::dark : Brightness::light),
            QFont::DemiBold);
        for (QLabel* line : {paid, owed}) {
            line->setAlignment(Qt::AlignRight);
            money->addWidget(line);
        }
    }
    amounts->addLayout(money);
    column->addLayout(amounts);

    if (invoice.notes && !invoice.notes->isEmpty()) {
        auto* notes = invoiceCardText(*invoice.notes, TextRole::bodySmall, muted);
        notes->setWordWrap(true);
        notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 2 + 2);
        column->addWidget(notes);
    }
}

void InvoiceListCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    QWidget* hit = childAt(event->position().toPoint());
    for (QWidget* w = hit; w && w != this; w = w->parentWidget()) {
        if (w->property("hmOpensQuickBooks").toBool()) {
            if (actions_.openInQuickBooks) actions_.openInQuickBooks();
            return;
        }
    }
    if (actions_.open) actions_.open();
}

void InvoiceListCard::contextMenuEvent(QContextMenuEvent* event) {
    if (actions_.menu) actions_.menu(event->globalPos());
}

}  // namespace hm
