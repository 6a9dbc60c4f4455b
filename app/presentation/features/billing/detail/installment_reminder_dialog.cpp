#include "presentation/features/billing/detail/installment_reminder_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

std::optional<QString> reminderTextOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

InstallmentReminderDialog::InstallmentReminderDialog(const InstallmentReminderSetup& setup, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InstallmentReminderDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.sendPaymentReminder());
    setMinimumWidth(420);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(12);
    auto* heading = new QLabel(texts.sendPaymentReminder(), this);
    styleLabel(heading, TextRole::titleLarge, {}, QFont::DemiBold);
    outer->addWidget(heading);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (!setup.clientName.isEmpty()) {
        auto* client = new QLabel(setup.clientName, body);
        client->setTextFormat(Qt::PlainText);
        styleLabel(client, TextRole::bodyLarge, {}, QFont::DemiBold);
        column->addWidget(client);
    }
    AppFormFieldOptions email;
    email.label = QStringLiteral("Email");
    email.prefixIcon = char16_t(0xe0be);
    email.emailKeyboard = true;
    email_ = new AppFormField(email, body);
    email_->setObjectName(QStringLiteral("reminderEmail"));
    email_->setText(setup.email);
    column->addWidget(email_);
    auto* summary = new QLabel(setup.summary, body);
    summary->setTextFormat(Qt::PlainText);
    styleLabel(summary, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    column->addWidget(summary);
    AppFormFieldOptions message;
    message.label = texts.emailMessageOptional();
    message.hint = texts.emailMessageHint();
    message.maxLines = 3;
    message.minLines = 3;
    message.textCapitalization = TextCapitalization::sentences;
    message_ = new AppFormField(message, body);
    message_->setObjectName(QStringLiteral("reminderMessage"));
    column->addWidget(message_);
    smsSwitch_ = new QCheckBox(texts.alsoSendSms(), body);
    smsSwitch_->setObjectName(QStringLiteral("reminderSmsSwitch"));
    column->addWidget(smsSwitch_);
    auto* smsCaption = new QLabel(QStringLiteral("SMS"), body);
    styleLabel(smsCaption, TextRole::bodySmall, hmColors(this)[u"muted"]);
    smsCaption->setContentsMargins(26, 0, 0, 0);
    column->addWidget(smsCaption);
    AppFormFieldOptions sms;
    sms.label = texts.smsMessageOptional();
    sms.hint = texts.smsMessageHint();
    sms.maxLines = 2;
    sms.minLines = 2;
    sms_ = new AppFormField(sms, body);
    sms_->setObjectName(QStringLiteral("reminderSms"));
    sms_->setVisible(false);
    auto* counter = new QLabel(QStringLiteral("0/320"), body);
    styleLabel(counter, TextRole::bodySmall, hmColors(this)[u"muted"]);
    counter->setAlignment(Qt::AlignRight);
    counter->setVisible(false);
    if (QPlainTextEdit* edit = sms_->textEdit()) {
        // A text message carries at most 320 characters; longer input is cut as it is typed.
        connect(edit, &QPlainTextEdit::textChanged, this, [edit, counter] {
            QString text = edit->toPlainText();
            if (text.size() > 320) {
                text.truncate(320);
                edit->setPlainText(text);
                edit->moveCursor(QTextCursor::End);
            }
            counter->setText(QString::number(text.size()) + QStringLiteral("/320"));
        });
    }
    column->addWidget(sms_);
    column->addWidget(counter);
    connect(smsSwitch_, &QCheckBox::toggled, this, [this, counter](bool on) {
        sms_->setVisible(on);
        counter->setVisible(on);
    });
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* send = new QPushButton(glyphIcon(0xe163, 18, Qt::white), texts.send(), this);
    send->setObjectName(QStringLiteral("reminderSend"));
    send->setProperty("hmVariant", QStringLiteral("filled"));
    send->setAutoDefault(false);
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(send);
    outer->addLayout(actions);
    resize(460, 560);
}

InstallmentReminder InstallmentReminderDialog::reminder() const {
    InstallmentReminder reminder;
    reminder.email = email_->text().trimmed();
    reminder.customMessage = reminderTextOrNone(message_->text());
    reminder.sendSms = smsSwitch_->isChecked();
    // What was typed counts even after the switch went off again: the backend ignores it without the flag.
    reminder.smsMessage = reminderTextOrNone(sms_->text());
    return reminder;
}

QCoro::Task<std::optional<InstallmentReminder>> InstallmentReminderDialog::ask(
    QWidget* context, InstallmentReminderSetup setup) {
    QPointer<InstallmentReminderDialog> dialog = new InstallmentReminderDialog(setup, context);
    const int result = co_await runDialog(dialog);
    if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
    co_return dialog->reminder();
}

}  // namespace hm
