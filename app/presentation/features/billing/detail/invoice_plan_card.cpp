#include "presentation/features/billing/detail/invoice_plan_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/installment_actions.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/billing/detail/invoice_plan_rules.h"
#include "presentation/features/billing/plan/payment_plan_draft.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kPlanGreen = QColor::fromRgba(0xFF2B7A48);
const QColor kPlanBlue = QColor::fromRgba(0xFF2196F3);
const QColor kPlanRed = QColor::fromRgba(0xFFBF2E28);

QString planCardDate(const DateTime& value) {
    const DateTime local = value.toLocal();
    return uiTexts().formatShortDate(QDate(local.year(), local.month(), local.day()));
}

QString planCardMoney(const Invoice& invoice, double amount, bool shown) {
    return shown
               ? quoteMoneyText(invoice.currency.isEmpty() ? QStringLiteral("USD") : invoice.currency, amount)
               : QStringLiteral("***");
}

QWidget* planStatusChip(PaymentPlanStatus status, QWidget* parent) {
    const QColor tone = status == PaymentPlanStatus::active      ? kPlanGreen
                        : status == PaymentPlanStatus::completed ? kPlanBlue
                                                                 : kPlanRed;
    const QString word = status == PaymentPlanStatus::active      ? QStringLiteral("Active")
                         : status == PaymentPlanStatus::completed ? QStringLiteral("Completed")
                                                                  : QStringLiteral("Cancelled");
    auto* chip = new QLabel(word, parent);
    chip->setObjectName(QStringLiteral("planStatusChip"));
    styleLabel(chip, TextRole::labelMedium, tone, QFont::DemiBold);
    QColor background = tone;
    background.setAlphaF(0.15);
    chip->setStyleSheet(chip->styleSheet() +
                        QStringLiteral("background: %1; border-radius: 10px; padding: 2px 10px;")
                            .arg(background.name(QColor::HexArgb)));
    return chip;
}

QLabel* planStruck(QLabel* label, bool struck) {
    if (struck) {
        QFont font = label->font();
        font.setStrikeOut(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

QWidget* invoicePlanCard(const Invoice& invoice, std::shared_ptr<const QList<Payment>> payments,
                         bool moneyShown, InstallmentActions* actions) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoicePlanCard"));
    const HmColors& colors = hmColors(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const PaymentPlan& plan = *invoice.paymentPlan;

    auto* trailing = new QWidget;
    auto* trail = new QHBoxLayout(trailing);
    trail->setContentsMargins(0, 0, 0, 0);
    trail->setSpacing(6);
    if (invoice_plan::editable(plan) && actions && actions->may(QStringLiteral("payments.manage_plans"))) {
        auto* pencil = new QToolButton(trailing);
        pencil->setObjectName(QStringLiteral("planEditButton"));
        pencil->setIcon(glyphIcon(0xe3c9, 18, colors[u"primary"]));
        pencil->setToolTip(texts.editPaymentPlan());
        pencil->setAutoRaise(true);
        pencil->setCursor(Qt::PointingHandCursor);
        QObject::connect(pencil, &QToolButton::clicked, pencil, [actions, plan] { actions->editPlan(plan); });
        trail->addWidget(pencil);
    }
    trail->addWidget(planStatusChip(plan.status, trailing));

    auto* summary = billingText(paymentPlanFrequencyLabel(plan.frequency) + QStringLiteral(" · ") +
                                    QString::number(invoice_plan::paidCount(plan)) + QLatin1Char('/') +
                                    QString::number(plan.totalInstallments) + QLatin1Char(' ') +
                                    texts.paymentStatusPaid(),
                                TextRole::bodyMedium, content, colors[u"muted"]);
    summary->setObjectName(QStringLiteral("planSummaryLine"));
    column->addWidget(summary);

    const double deposit = payments ? invoice_plan::appliedDepositTotal(*payments) : 0;
    if (payments && std::abs(deposit) >= 0.01) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* icon = new QLabel(content);
        icon->setPixmap(glyphPixmap(0xe86c, 20, kPlanGreen));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        text->addWidget(billingText(texts.depositCreditApplied(), TextRole::bodyMedium, content));
        auto* figure = billingText(planCardMoney(invoice, deposit, moneyShown), TextRole::bodyMedium, content,
                                   kPlanGreen, QFont::DemiBold);
        figure->setObjectName(QStringLiteral("planDepositCredit"));
        text->addWidget(figure);
        row->addLayout(text, 1);
        column->addLayout(row);
    }

    for (const Installment& installment : plan.installments) {
        const bool paid = installment.status == InstallmentStatus::paid;
        const bool late = installment.status == InstallmentStatus::overdue;
        auto* tappable = new TappableRow(false, content);
        tappable->setObjectName(QStringLiteral("planInstallmentRow"));
        tappable->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(tappable);
        row->setContentsMargins(4, 6, 4, 6);
        row->setSpacing(10);
        auto* icon = new QLabel(tappable);
        icon->setPixmap(paid   ? glyphPixmap(0xe86c, 22, kPlanGreen)
                        : late ? glyphPixmap(0xe002, 22, kPlanRed)
                               : glyphPixmap(0xe836, 22, colors[u"muted"]));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        text->addWidget(planStruck(billingText(texts.installmentNumber(int(installment.installmentNumber)),
                                               TextRole::bodyLarge, tappable, {}, QFont::DemiBold),
                                   paid));
        text->addWidget(
            planStruck(billingText(planCardMoney(invoice, installment.amount, moneyShown),
                                   TextRole::bodyMedium, tappable, colors[u"primary"], QFont::DemiBold),
                       paid));
        if (!installment.invoiceId) {
            auto* awaiting = billingText(texts.installmentAwaitingGeneration(), TextRole::bodySmall, tappable,
                                         colors[u"muted"]);
            QFont font = awaiting->font();
            font.setItalic(true);
            awaiting->setFont(font);
            text->addWidget(awaiting);
        } else if (*installment.invoiceId != invoice.id) {
            text->addWidget(billingText(texts.installmentLinkedToOtherInvoice(), TextRole::bodySmall,
                                        tappable, colors[u"muted"]));
        }
        if (payments) {
            if (const std::optional<Payment> settled =
                    invoice_plan::settlingPayment(installment, *payments)) {
                auto* via = new QHBoxLayout;
                via->setSpacing(4);
                auto* link = new QLabel(tappable);
                link->setPixmap(glyphPixmap(0xe157, 14, kPlanGreen));
                via->addWidget(link);
                auto* line = billingText(texts.paidViaMethod(settled->paymentMethod) + QStringLiteral(" · ") +
                                             planCardDate(settled->paymentDate),
                                         TextRole::bodySmall, tappable, kPlanGreen);
                line->setObjectName(QStringLiteral("planPaidVia"));
                via->addWidget(line, 1);
                text->addLayout(via);
            }
        }
        row->addLayout(text, 1);
        auto* due = billingText(planCardDate(installment.dueDate), TextRole::bodyMedium, tappable,
                                late ? kPlanRed : colors[u"muted"]);
        due->setWordWrap(false);
        row->addWidget(due, 0, Qt::AlignVCenter);
        auto* chevron = new QLabel(tappable);
        chevron->setPixmap(glyphPixmap(0xe5cc, 20, colors[u"muted"]));
        row->addWidget(chevron, 0, Qt::AlignVCenter);
        if (actions) {
            QObject::connect(tappable, &TappableRow::clicked, tappable,
                             [actions, installment, payments, moneyShown] {
                                 actions->openSheet(installment, payments, moneyShown);
                             });
        }
        column->addWidget(tappable);
    }
    return new SectionCard({.title = texts.paymentPlanDetails(), .icon = 0xe8b5, .trailing = trailing},
                           content);
}

}  // namespace hm
