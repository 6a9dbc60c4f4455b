#include "presentation/features/billing/detail/invoice_action_bar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "data/models/billing/invoice.h"
#include "l10n/sms_l10n.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

bool invoiceIsOpen(const Invoice& invoice) {
    return invoice.status == InvoiceStatus::sent || invoice.status == InvoiceStatus::overdue ||
           invoice.status == InvoiceStatus::partiallyPaid;
}

bool invoiceCanExport(const Invoice& invoice, bool quickBooksKnown) {
    return invoice.quickbooksSyncStatus.value_or(QString()) != u"synced" &&
           (quickBooksKnown || invoice.quickbooksSyncStatus.has_value());
}

QString invoiceStepLabel(const QString& value) {
    const AppLocalizations& texts = uiTexts();
    if (value == u"send") return texts.sendInvoiceToClient();
    if (value == u"pay") return texts.recordPayment();
    if (value == u"activate") return texts.activateInvoice();
    if (value == u"open") return texts.openLink();
    if (value == u"copy") return texts.copyDepositPaymentLink();
    if (value == u"text") return SmsL10n::smsTextPaymentLink(texts);
    if (value == u"resend") return texts.resendInvoice();
    if (value == u"plan") return texts.createPaymentPlan();
    return texts.exportToQuickBooks();
}

char16_t invoiceStepGlyph(const QString& value) {
    if (value == u"send") return 0xe163;
    if (value == u"pay") return 0xe8a1;
    if (value == u"activate") return 0xe86c;
    if (value == u"open") return 0xe157;
    if (value == u"copy") return 0xe14d;
    if (value == u"text") return 0xe0d8;
    if (value == u"resend") return 0xe5d5;
    if (value == u"plan") return 0xe8b5;
    return 0xe2c3;
}

}  // namespace

QString InvoiceActionBar::mainStep(const Invoice& invoice, bool quickBooksKnown) {
    if (invoice.status == InvoiceStatus::draft) return QStringLiteral("send");
    if (invoiceIsOpen(invoice)) return QStringLiteral("pay");
    if (invoiceCanExport(invoice, quickBooksKnown)) return QStringLiteral("qb");
    return {};
}

QStringList InvoiceActionBar::menuSteps(const Invoice& invoice, bool quickBooksKnown, bool textingAllowed) {
    const bool draft = invoice.status == InvoiceStatus::draft;
    const bool open = invoiceIsOpen(invoice);
    const bool hasLink = open && invoice.paymentUrl && !invoice.paymentUrl->isEmpty();
    const bool canPlan =
        open && (!invoice.paymentPlan || invoice.paymentPlan->status == PaymentPlanStatus::cancelled);
    QStringList steps;
    if (draft) steps << QStringLiteral("activate");
    if (hasLink) steps << QStringLiteral("open") << QStringLiteral("copy");
    if (open && textingAllowed) steps << QStringLiteral("text");
    if (open) steps << QStringLiteral("resend");
    if (canPlan) steps << QStringLiteral("plan");
    if (invoiceCanExport(invoice, quickBooksKnown) && (draft || open)) steps << QStringLiteral("qb");
    return steps;
}

InvoiceActionBar::InvoiceActionBar(const Invoice& invoice, Setup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("invoiceActionBar"));
    mainValue_ = mainStep(invoice, setup_.quickBooksKnown);
    menuValues_ = menuSteps(invoice, setup_.quickBooksKnown, setup_.textingAllowed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (mainValue_.isEmpty() && menuValues_.isEmpty()) {
        hide();
        return;
    }
    if (!mainValue_.isEmpty()) {
        const bool pay = mainValue_ == u"pay";
        const bool outlined = mainValue_ == u"qb";
        main_ = new QPushButton(
            glyphIcon(invoiceStepGlyph(mainValue_), 18, outlined ? hmColors(this)[u"primary"] : Qt::white),
            invoiceStepLabel(mainValue_), this);
        main_->setObjectName(QStringLiteral("invoiceMainAction"));
        main_->setProperty("hmVariant", outlined ? QStringLiteral("outlined") : QStringLiteral("filled"));
        if (pay) main_->setStyleSheet(QStringLiteral("QPushButton { background: #2B7A48; color: white; }"));
        main_->setMinimumHeight(44);
        main_->setCursor(Qt::PointingHandCursor);
        connect(main_, &QPushButton::clicked, this, [this] {
            if (setup_.run) setup_.run(mainValue_);
        });
        row->addWidget(main_, 1);
    }
    if (!menuValues_.isEmpty()) {
        more_ = new QToolButton(this);
        more_->setObjectName(QStringLiteral("invoice-actions-more"));
        more_->setIcon(glyphIcon(0xe5d3, 22, hmColors(this)[u"ink"]));
        more_->setToolTip(uiTexts().more());
        more_->setAutoRaise(true);
        more_->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(more_);
        for (const QString& value : std::as_const(menuValues_)) {
            QAction* action = menu->addAction(glyphIcon(invoiceStepGlyph(value), 18, hmColors(this)[u"ink"]),
                                              invoiceStepLabel(value));
            action->setData(value);
            connect(action, &QAction::triggered, this, [this, value] {
                if (!busy_.contains(value) && setup_.run) setup_.run(value);
            });
        }
        more_->setMenu(menu);
        row->addWidget(more_);
    }
}

void InvoiceActionBar::setBusy(const QString& value, bool busy) {
    if (busy)
        busy_.append(value);
    else
        busy_.removeAll(value);
    if (main_ && (value == mainValue_ || (value == u"resend" && mainValue_ == u"send")))
        main_->setEnabled(!busy);
    if (more_) {
        for (QAction* action : more_->menu()->actions()) {
            if (action->data().toString() == value) action->setEnabled(!busy);
        }
    }
}

}  // namespace hm
