#include "presentation/common/quickbooks/qb_check_badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/state/provider_container.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/integrations/project_reconciliation_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/qb_check_texts.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kQbWalletGlyph = 0xe850;  // account_balance_wallet

QCoro::Task<bool> askApplyCredit(QWidget* context) {
    ConfirmationOptions options;
    options.title = uiText(&L::qbRecApplyCredit, "Apply credit");
    options.message = uiText(&L::qbRecApplyCreditConfirm,
                             "The existing payment will be applied to its expected invoice in QuickBooks. No "
                             "new payment will be created.");
    options.confirmLabel = uiText(&L::qbRecApplyCredit, "Apply credit");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, options);
    co_return answer.value_or(false);
}

}  // namespace

QString QbCheckBadge::textFor(const QbReconciliationRow& row, bool showMoney,
                              const FormatMoney& formatMoney) {
    const auto money = [&](std::optional<double> amount) {
        return showMoney ? formatMoney(amount.value_or(0)) : QStringLiteral("***");
    };
    QString text = qbStatusLabel(row);
    const auto sides = [&](std::optional<double> app, std::optional<double> quickBooks) {
        text += QStringLiteral(" · ") + uiText(&L::qbRecSideApp, "App") + u' ' + money(app) +
                QStringLiteral(" · QuickBooks ") + money(quickBooks);
    };
    if (row.status == u"balance_mismatch") sides(row.localBalance, row.quickbooksBalance);
    if (row.status == u"amount_mismatch") sides(row.localAmount, row.quickbooksAmount);
    return text;
}

QbCheckBadge::QbCheckBadge(state::ProviderContainer& container, std::optional<QbReconciliationRow> row,
                           bool showMoney, FormatMoney formatMoney, QString projectId, QWidget* parent)
    : QWidget(parent), container_(container), row_(std::move(row)), projectId_(std::move(projectId)) {
    setObjectName(QStringLiteral("qbCheckBadge"));
    confirm_ = askApplyCredit;
    if (!row_ || row_->matches()) {
        setFixedSize(0, 0);
        hide();
        return;
    }
    const bool error = row_->severity == u"error";
    const bool warning = row_->severity == u"warning";
    const QColor colour = qbCheckColor(error ? kQbCheckRed : warning ? kQbCheckAmber : kQbCheckGreen);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(error     ? Glyph::errorOutline
                                : warning ? Glyph::warningAmber
                                          : Glyph::checkCircleOutline,
                                14, colour));
    line->addWidget(icon);
    auto* text = new QLabel(textFor(*row_, showMoney, formatMoney));
    text->setObjectName(QStringLiteral("qbCheckBadgeText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    styleLabel(text, TextRole::labelSmall, colour);
    line->addWidget(text, 1);
    if (row_->status == u"unapplied_in_quickbooks") {
        apply_ = new QPushButton(uiText(&L::qbRecApplyCredit, "Apply credit"));
        apply_->setObjectName(QStringLiteral("qbApplyCredit"));
        apply_->setProperty("hmVariant", QStringLiteral("text"));
        apply_->setIcon(glyphIcon(kQbWalletGlyph, 14, colour));
        connect(apply_, &QPushButton::clicked, this, [this] { applyCredit(); });
        line->addWidget(apply_);
    }
}

void QbCheckBadge::refresh() {
    if (!apply_) return;
    apply_->setEnabled(!busy_);
    apply_->setText(busy_ ? QStringLiteral("…") : uiText(&L::qbRecApplyCredit, "Apply credit"));
}

QCoro::Task<> QbCheckBadge::applyCredit() {
    if (busy_ || !row_) co_return;
    QPointer<QbCheckBadge> self(this);
    const bool confirmed = co_await confirm_(this);
    if (!confirmed || !self) co_return;
    busy_ = true;
    refresh();
    try {
        auto actions = container_.notifier(paymentActionsProvider);
        auto call = actions->exportPaymentToQuickBooks(row_->localId);
        co_await std::move(call);
        if (self) {
            SnackBarHelper::showSuccess(
                this, uiText(&L::qbRecCreditApplied, "Credit applied to the invoice in QuickBooks"));
            auto reconciliation = container_.notifier(projectQuickBooksReconciliationProvider(projectId_));
            auto reload = reconciliation->refresh();
            co_await std::move(reload);
        }
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
    if (!self) co_return;
    busy_ = false;
    refresh();
}

}  // namespace hm
