#include "presentation/features/billing/detail/send_invoice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/utils/validators.h"
#include "data/json/json.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_detail_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SendInvoiceDialog::SendInvoiceDialog(std::optional<QString> clientEmail, std::optional<QString> clientName,
                                     bool isResend, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SendInvoiceDialog"));
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(isResend ? texts.resendInvoice() : texts.sendInvoice());
    setMinimumWidth(480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(10);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    column->addWidget(title);
    const QString name = clientName.value_or(QString());
    if (!name.isEmpty()) {
        auto* client = new QLabel(name, this);
        client->setTextFormat(Qt::PlainText);
        styleLabel(client, TextRole::titleSmall, {}, QFont::Bold);
        column->addWidget(client);
    }
    auto* toLabel = new QLabel(QStringLiteral("Email"), this);
    styleLabel(toLabel, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(toLabel);
    to_ = new QLineEdit(clientEmail.value_or(QString()), this);
    to_->setObjectName(QStringLiteral("sendInvoiceTo"));
    column->addWidget(to_);
    toError_ = new QLabel(this);
    styleLabel(toError_, TextRole::bodySmall, colors[u"danger"]);
    toError_->hide();
    column->addWidget(toError_);
    if (!name.isEmpty() && clientEmail.value_or(QString()).trimmed().isEmpty()) {
        auto* note = new QLabel(InvoiceDetailL10n(texts).sendNoClientEmail(name), this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        styleLabel(note, TextRole::bodySmall, colors[u"muted"]);
        column->addWidget(note);
    }
    auto* ccLabel = new QLabel(texts.ccOptional(), this);
    styleLabel(ccLabel, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(ccLabel);
    cc_ = new QLineEdit(this);
    cc_->setObjectName(QStringLiteral("sendInvoiceCc"));
    cc_->setPlaceholderText(QStringLiteral("name@example.com, …"));
    column->addWidget(cc_);
    auto* messageLabel = new QLabel(texts.messageToClient(), this);
    styleLabel(messageLabel, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(messageLabel);
    message_ = new QPlainTextEdit(this);
    message_->setObjectName(QStringLiteral("sendInvoiceMessage"));
    message_->setFixedHeight(96);
    column->addWidget(message_);
    auto* confirmation =
        new QLabel(isResend ? texts.resendInvoiceConfirmation() : texts.sendInvoiceConfirmation(), this);
    confirmation->setWordWrap(true);
    styleLabel(confirmation, TextRole::bodyMedium);
    column->addWidget(confirmation);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    send_ = new QPushButton(glyphIcon(isResend ? 0xe5d5 : 0xe163, 18, Qt::white),
                            isResend ? texts.resend() : texts.send(), this);
    send_->setObjectName(QStringLiteral("sendInvoiceSend"));
    send_->setProperty("hmVariant", QStringLiteral("filled"));
    send_->setAutoDefault(false);
    connect(send_, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(send_);
    column->addLayout(actions);
    connect(to_, &QLineEdit::textChanged, this, [this] {
        toError_->setVisible(!isSendableAddress(to_->text()));
        toError_->setText(uiTexts().pleaseEnterValidEmail());
        refresh();
    });
    refresh();
}

bool SendInvoiceDialog::isSendableAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    return !Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()))(trimmed).has_value();
}

void SendInvoiceDialog::refresh() {
    send_->setEnabled(isSendableAddress(to_->text()));
}

SendInvoiceResult SendInvoiceDialog::result() const {
    SendInvoiceResult result;
    result.email = to_->text().trimmed();
    for (const QString& part : cc_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString address = part.trimmed();
        if (!address.isEmpty()) result.cc << address;
    }
    const QString message = message_->toPlainText().trimmed();
    if (!message.isEmpty()) result.customMessage = message;
    result.sendBody = JsonValue(Json::object());
    return result;
}

QCoro::Task<std::optional<SendInvoiceResult>> SendInvoiceDialog::ask(QWidget* context,
                                                                     std::optional<QString> clientEmail,
                                                                     std::optional<QString> clientName,
                                                                     bool isResend) {
    QPointer<SendInvoiceDialog> dialog =
        new SendInvoiceDialog(std::move(clientEmail), std::move(clientName), isResend, context);
    const int code = co_await runDialog(dialog);
    if (!dialog || code != QDialog::Accepted) co_return std::nullopt;
    co_return dialog->result();
}

}  // namespace hm
