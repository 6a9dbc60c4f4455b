#include "presentation/features/billing/detail/invoice_detail_cards.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_only_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_detail_l10n.h"
#include "presentation/features/billing/invoice_status_text.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString invoiceDetailDate(const DateTime& value) {
    const DateTime local = value.toLocal();
    return uiTexts().formatShortDate(QDate(local.year(), local.month(), local.day()));
}

QString invoiceDetailMoney(const Invoice& invoice, double amount, bool shown) {
    return shown
               ? quoteMoneyText(invoice.currency.isEmpty() ? QStringLiteral("USD") : invoice.currency, amount)
               : QStringLiteral("***");
}

QString invoiceJsonText(const JsonValue& value, const char* key) {
    if (!value.isObject()) return {};
    const auto it = value->find(key);
    return it != value->end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QColor invoiceTypeColor(const QString& type) {
    if (type == u"deposit") return QColor::fromRgba(0xFF1E5DA3);
    if (type == u"progress") return QColor::fromRgba(0xFF8C5A00);
    if (type == u"final") return QColor::fromRgba(0xFF2B7A48);
    return QColor::fromRgba(0xFF9E9E9E);
}

QString invoiceTypeLabel(const QString& type) {
    if (type == u"deposit") return uiTexts().invoiceTypeDeposit();
    if (type == u"progress") return uiTexts().progress();
    if (type == u"final") return QStringLiteral("Final");
    return type;
}

}  // namespace

QLabel* billingText(const QString& text, TextRole role, QWidget* parent, const QColor& color, int weight) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    styleLabel(label, role, color, weight);
    return label;
}

QLabel* billingFigureRow(QVBoxLayout* column, const QString& caption, const QString& value, QWidget* parent,
                         bool strong, const QColor& color) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(billingText(caption, strong ? TextRole::titleMedium : TextRole::bodyMedium, parent,
                               strong ? QColor() : hmColors(parent)[u"muted"]),
                   1);
    auto* figure = billingText(value, strong ? TextRole::titleLarge : TextRole::bodyLarge, parent, color,
                               strong ? QFont::Bold : QFont::DemiBold);
    figure->setWordWrap(false);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(figure);
    column->addLayout(row);
    return figure;
}

QWidget* invoiceHeaderCard(const Invoice& invoice, const InvoiceCardHandlers& handlers) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceHeader"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    auto* number = billingText(texts.invoiceHashNumber(invoice.invoiceNumber), TextRole::headlineSmall,
                               content, {}, QFont::Bold);
    number->setObjectName(QStringLiteral("invoiceNumberTitle"));
    number->setWordWrap(false);
    title->addWidget(number);
    if (invoice.sequenceNumber && invoice.invoiceType) {
        title->addWidget(
            new StatusBadge({.label = invoiceTypeLabel(*invoice.invoiceType) + QStringLiteral(" · #") +
                                      QString::number(*invoice.sequenceNumber),
                             .size = BadgeSize::large,
                             .tone = invoiceTypeColor(*invoice.invoiceType)},
                            content));
    }
    if (invoice.isQuickBooksOnly()) title->addWidget(new QuickBooksOnlyBadge(content));
    title->addStretch(1);
    left->addLayout(title);
    if (invoice.salespersonName && !invoice.salespersonName->isEmpty()) {
        left->addWidget(
            billingText(*invoice.salespersonName, TextRole::bodyMedium, content, colors[u"muted"]));
    }
    if (invoice.projectId && !invoice.projectId->isEmpty() && invoice.projectName) {
        auto* job = new TappableRow(false, content);
        job->setObjectName(QStringLiteral("invoiceJobLink"));
        auto* row = new QHBoxLayout(job);
        row->setContentsMargins(0, 2, 0, 2);
        row->setSpacing(6);
        auto* icon = new QLabel(job);
        icon->setPixmap(glyphPixmap(0xe2c7, 18, colors[u"primary"]));
        row->addWidget(icon);
        QString name = *invoice.projectName;
        if (invoice.projectCode && !invoice.projectCode->isEmpty())
            name = *invoice.projectCode + QStringLiteral(" · ") + name;
        row->addWidget(billingText(name, TextRole::bodyMedium, job, colors[u"primary"], QFont::DemiBold), 1);
        auto* chevron = new QLabel(job);
        chevron->setPixmap(glyphPixmap(0xe5cc, 18, colors[u"muted"]));
        row->addWidget(chevron);
        const QString projectId = *invoice.projectId;
        QObject::connect(job, &TappableRow::clicked, job, [handlers, projectId] {
            if (handlers.openProject) handlers.openProject(projectId);
        });
        left->addWidget(job);
    }
    if (handlers.associateProject && invoice.isQuickBooksOnly() && invoice.clientId &&
        !invoice.clientId->isEmpty())
        left->addWidget(handlers.associateProject(content), 0, Qt::AlignLeft);
    left->addWidget(
        billingText(texts.issueDate(invoiceDetailDate(invoice.issueDate)), TextRole::bodyMedium, content));
    auto* due = new QHBoxLayout;
    due->setSpacing(4);
    QLabel* dueText = billingText(texts.dueDateWithValue(invoiceDetailDate(invoice.dueDate)),
                                  TextRole::bodyMedium, content);
    dueText->setWordWrap(false);
    due->addWidget(dueText);
    if (invoice.status != InvoiceStatus::paid && invoice.status != InvoiceStatus::cancelled) {
        auto* edit = new QToolButton(content);
        edit->setObjectName(QStringLiteral("invoiceEditDueDate"));
        edit->setIcon(glyphIcon(0xf88d, 18, colors[u"primary"]));
        edit->setToolTip(texts.editDueDate());
        edit->setAutoRaise(true);
        QObject::connect(edit, &QToolButton::clicked, edit, [handlers] {
            if (handlers.editDueDate) handlers.editDueDate();
        });
        due->addWidget(edit);
    }
    due->addStretch(1);
    left->addLayout(due);
    if (invoice.poNumber && !invoice.poNumber->isEmpty()) {
        left->addWidget(billingText(texts.poNumber() + QStringLiteral(": ") + *invoice.poNumber,
                                    TextRole::bodyMedium, content));
    }
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->setAlignment(Qt::AlignTop | Qt::AlignRight);
    auto* badge = new StatusBadge({.label = invoiceStatusText(invoice, texts),
                                   .size = BadgeSize::large,
                                   .tone = QColor::fromRgba(invoice.statusColor())},
                                  content);
    badge->setObjectName(QStringLiteral("invoiceStatusBadge"));
    right->addWidget(badge, 0, Qt::AlignRight);
    if (!invoice.sentAt) {
        if (invoice.status != InvoiceStatus::draft && invoice.status != InvoiceStatus::cancelled) {
            right->addWidget(
                billingText(texts.invoiceNotSentToClient(), TextRole::bodySmall, content, colors[u"muted"]),
                0, Qt::AlignRight);
        }
    } else {
        right->addWidget(billingText(texts.poSent() + QLatin1Char(' ') + invoiceDetailDate(*invoice.sentAt),
                                     TextRole::bodySmall, content),
                         0, Qt::AlignRight);
        if (invoice.clientEmail && !invoice.clientEmail->isEmpty())
            right->addWidget(
                billingText(*invoice.clientEmail, TextRole::bodySmall, content, colors[u"muted"]), 0,
                Qt::AlignRight);
        QLabel* viewed = nullptr;
        if (invoice.viewCount < 1) {
            viewed = billingText(texts.quoteNotViewed(), TextRole::bodySmall, content, colors[u"muted"]);
        } else {
            QStringList parts{texts.quoteViewed(), InvoiceDetailL10n(texts).viewed(int(invoice.viewCount))};
            if (invoice.lastViewedAt) parts << invoiceDetailDate(*invoice.lastViewedAt);
            viewed = billingText(parts.join(QStringLiteral(" · ")), TextRole::bodySmall, content,
                                 QColor::fromRgba(0xFF388E3C));
        }
        viewed->setObjectName(QStringLiteral("invoice-view-status"));
        right->addWidget(viewed, 0, Qt::AlignRight);
    }
    // The status block keeps each line whole; the left block wraps instead.
    for (int i = 0; i < right->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(right->itemAt(i)->widget())) label->setWordWrap(false);
    }
    top->addLayout(right);
    column->addLayout(top);

    if (invoice.isOverdue()) {
        auto* warning = new QFrame(content);
        warning->setObjectName(QStringLiteral("invoiceOverdueWarning"));
        warning->setStyleSheet(
            QStringLiteral("#invoiceOverdueWarning { background: %1; border-radius: 10px; }")
                .arg(QColor(0xF4, 0x43, 0x36, 30).name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(warning);
        row->setContentsMargins(12, 8, 12, 8);
        auto* icon = new QLabel(warning);
        icon->setPixmap(glyphPixmap(0xe002, 20, colors[u"danger"]));
        row->addWidget(icon);
        row->addWidget(billingText(texts.invoiceOverdueByDays(int(invoice.daysOverdue())),
                                   TextRole::bodyMedium, warning, colors[u"danger"], QFont::Bold),
                       1);
        column->addWidget(warning);
    }
    if (handlers.quickBooksRow) column->addWidget(handlers.quickBooksRow(content));
    if (invoice.creator) {
        auto* divider = new QFrame(content);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
        column->addWidget(divider);
        column->addWidget(billingText(invoice.creator->name + QStringLiteral("  ·  ") + texts.createdAt() +
                                          QLatin1Char(' ') + invoiceDetailDate(invoice.createdAt),
                                      TextRole::bodySmall, content, colors[u"muted"]));
    }
    return new SectionCard({}, content);
}

QWidget* invoiceClientCard(const Invoice& invoice, const InvoiceCardHandlers& handlers) {
    const AppLocalizations& texts = uiTexts();
    const InvoiceDetailL10n more(texts);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceClientCard"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const bool toAccount = invoice.billToType == u"account" && invoice.billToAccount;
    const QString payer =
        toAccount ? invoiceJsonText(*invoice.billToAccount, "name") : invoice.clientName.value_or(QString());
    column->addWidget(billingText(payer, TextRole::titleMedium, content, {}, QFont::DemiBold));
    if (toAccount && invoice.clientName)
        billingFigureRow(column, texts.client(), *invoice.clientName, content);
    else if (invoice.accountName && !invoice.accountName->isEmpty())
        billingFigureRow(column, texts.account(), *invoice.accountName, content);
    if (invoice.clientEmail && !invoice.clientEmail->isEmpty())
        billingFigureRow(column, QStringLiteral("Email"), *invoice.clientEmail, content);
    if (invoice.orderNumber) billingFigureRow(column, texts.order(), *invoice.orderNumber, content);
    if (invoice.projectName)
        billingFigureRow(column, texts.requisitionProject(), *invoice.projectName, content);
    if (invoice.terms && !invoice.terms->isEmpty()) {
        column->addWidget(billingText(texts.terms(), TextRole::labelMedium, content, colors[u"muted"]));
        column->addWidget(billingText(*invoice.terms, TextRole::bodyMedium, content));
    }
    if (invoice.notes && !invoice.notes->isEmpty()) {
        column->addWidget(
            billingText(texts.supplierNotes(), TextRole::labelMedium, content, colors[u"muted"]));
        column->addWidget(billingText(*invoice.notes, TextRole::bodyMedium, content));
    }
    for (const JsonValue& attachment : invoice.attachments) {
        const QString url = invoiceJsonText(attachment, "url");
        auto* link = new QPushButton(glyphIcon(0xe226, 16, colors[u"primary"]),
                                     invoiceJsonText(attachment, "name"), content);
        link->setProperty("hmVariant", QStringLiteral("text"));
        link->setEnabled(!url.isEmpty());
        QObject::connect(link, &QPushButton::clicked, link, [handlers, url] {
            if (handlers.openLink) handlers.openLink(QUrl(url));
        });
        column->addWidget(link, 0, Qt::AlignLeft);
    }
    return new SectionCard({.title = more.billTo(), .icon = 0xe7fd}, content);
}

QWidget* invoiceLinesCard(const Invoice& invoice, bool moneyShown) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceLinesCard"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const InvoiceLineItem& line : invoice.lineItems) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        text->addWidget(billingText(line.description, TextRole::bodyLarge, content, {}, QFont::DemiBold));
        QString detail = line.formattedQuantity();
        if (moneyShown) detail += QStringLiteral(" × ") + invoiceDetailMoney(invoice, line.price, true);
        if (line.areaName && !line.areaName->isEmpty()) detail += QStringLiteral(" · ") + *line.areaName;
        text->addWidget(billingText(detail, TextRole::bodySmall, content, colors[u"muted"]));
        row->addLayout(text, 1);
        auto* total = billingText(invoiceDetailMoney(invoice, line.total, moneyShown), TextRole::bodyLarge,
                                  content, {}, QFont::DemiBold);
        total->setWordWrap(false);
        row->addWidget(total, 0, Qt::AlignTop);
        column->addLayout(row);
    }
    return new SectionCard({.title = texts.lineItems(), .icon = 0xe896}, content);
}

QWidget* invoiceSummaryCard(const Invoice& invoice, bool moneyShown) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceSummaryCard"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    billingFigureRow(column, QStringLiteral("Subtotal"),
                     invoiceDetailMoney(invoice, invoice.subtotal, moneyShown), content);
    billingFigureRow(column, texts.tax(), invoiceDetailMoney(invoice, invoice.tax, moneyShown), content);
    if (invoice.discountAmount > 0)
        billingFigureRow(column, texts.discount(),
                         invoiceDetailMoney(invoice, -invoice.discountAmount, moneyShown), content);
    billingFigureRow(column, QStringLiteral("Total"), invoiceDetailMoney(invoice, invoice.total, moneyShown),
                     content, true);
    billingFigureRow(column, texts.totalPaid(), invoiceDetailMoney(invoice, invoice.totalPaid, moneyShown),
                     content, false, QColor::fromRgba(0xFF2B7A48));
    billingFigureRow(column, texts.balanceDue(),
                     invoiceDetailMoney(invoice, invoice.balanceDue(), moneyShown), content, true,
                     invoice.balanceDue() > 0.005 ? colors[u"danger"] : QColor());
    return new SectionCard({.title = QStringLiteral("Total"), .icon = 0xe227}, content);
}

QWidget* invoicePaymentsCard(const QList<Payment>& payments, const Invoice& invoice, bool moneyShown,
                             const InvoiceCardHandlers& handlers) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoicePaymentsCard"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (payments.isEmpty())
        column->addWidget(
            billingText(texts.noPaymentsYet(), TextRole::bodyMedium, content, colors[u"muted"]));
    for (const Payment& payment : payments) {
        QString caption =
            invoiceDetailDate(payment.paymentDate) + QStringLiteral(" · ") + payment.paymentMethod;
        if (payment.referenceNumber && !payment.referenceNumber->isEmpty())
            caption += QStringLiteral(" · ") + *payment.referenceNumber;
        billingFigureRow(column, caption, invoiceDetailMoney(invoice, payment.amount, moneyShown), content);
    }
    QWidget* trailing = nullptr;
    if (handlers.recordPayment && invoice.status != InvoiceStatus::paid &&
        invoice.status != InvoiceStatus::cancelled) {
        auto* record = new QPushButton(glyphIcon(0xe8a1, 16, colors[u"primary"]), texts.recordPayment());
        record->setObjectName(QStringLiteral("invoiceRecordPaymentCardButton"));
        record->setProperty("hmVariant", QStringLiteral("text"));
        QObject::connect(record, &QPushButton::clicked, record, [handlers] { handlers.recordPayment(); });
        trailing = record;
    }
    return new SectionCard({.title = texts.paymentHistory(), .icon = 0xe889, .trailing = trailing}, content);
}

}  // namespace hm
