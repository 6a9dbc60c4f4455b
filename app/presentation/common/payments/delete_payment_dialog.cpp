#include "presentation/common/payments/delete_payment_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

DeletePaymentDialog::DeletePaymentDialog(const QString& amountText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DeletePaymentDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.deletePayment());
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);

    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::deleteOutline, 32, QColor::fromRgba(HmFixed::kDanger)));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(texts.deletePayment(), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* message = new QLabel(texts.deletePaymentConfirmation(amountText), this);
    message->setObjectName(QStringLiteral("DeletePaymentMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    styleLabel(message, TextRole::bodyMedium);
    column->addWidget(message);

    quickBooks_ = new QCheckBox(texts.alsoDeleteInQuickBooks(), this);
    quickBooks_->setObjectName(QStringLiteral("AlsoDeleteInQuickBooks"));
    column->addWidget(quickBooks_);
    auto* hint = new QLabel(texts.alsoDeleteInQuickBooksHint(), this);
    hint->setWordWrap(true);
    hint->setContentsMargins(28, 0, 0, 0);
    styleLabel(hint, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    column->addWidget(hint);

    column->addSpacing(8);
    column->addWidget(
        new DialogActions({DialogAction{texts.cancel(), [this] { done(QDialog::Rejected); }},
                           DialogAction{texts.delete_(), [this] { done(QDialog::Accepted); }, 0, true, true}},
                          parent ? parent->window()->width() : 800, this));
}

bool DeletePaymentDialog::alsoInQuickBooks() const {
    return quickBooks_->isChecked();
}

QCoro::Task<std::optional<bool>> DeletePaymentDialog::show(QWidget* context, QString amountText,
                                                           std::optional<QString> quickbooksPaymentId) {
    const QString message = uiTexts().deletePaymentConfirmation(amountText);
    if (quickbooksPaymentId.value_or(QString()).isEmpty()) {
        const QString title = uiTexts().deletePayment();
        const std::optional<bool> confirmed =
            co_await ConfirmationDialog::showDelete(context, title, message);
        co_return confirmed == true ? std::optional(false) : std::nullopt;
    }
    auto* dialog = new DeletePaymentDialog(amountText, context);
    QPointer<DeletePaymentDialog> guard(dialog);
    const int code = co_await runDialog(dialog);
    if (code != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return guard->alsoInQuickBooks();
}

}  // namespace hm
