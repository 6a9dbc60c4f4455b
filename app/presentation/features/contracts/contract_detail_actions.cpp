// The contract page's actions: send, resend and delete, each after a question.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/crm/contracts_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/contracts/contract_detail_screen.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QString clientText(const Contract& contract, const char* key) {
    if (!contract.client || !contract.client->isObject()) return {};
    const Json& client = contract.client->get();
    const auto it = client.find(key);
    return it != client.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The question before a send or resend, with the address to send to (the client's, editable). The trimmed
// address when confirmed, none otherwise.
QCoro::Task<std::optional<QString>> askRecipient(QWidget* parent, bool resend, const Contract& contract) {
    const AppLocalizations& texts = uiTexts();
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(resend ? texts.resendContract() : texts.sendContract());
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(dialog->windowTitle(), dialog);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    const QString name = clientText(contract, "name");
    if (!name.isEmpty()) {
        auto* who = new QLabel(name, dialog);
        who->setTextFormat(Qt::PlainText);
        styleLabel(who, TextRole::bodyLarge, {}, QFont::DemiBold);
        column->addWidget(who);
    }
    auto* email = new QLineEdit(clientText(contract, "email"), dialog);
    email->setObjectName(QStringLiteral("contractEmail"));
    email->setPlaceholderText(QStringLiteral("Email"));
    email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    email->addAction(glyphIcon(Glyph::emailOutline, 18, Qt::gray), QLineEdit::LeadingPosition);
    column->addWidget(email);
    column->addSpacing(16);
    auto* question =
        new QLabel(resend ? texts.resendContractConfirmation() : texts.sendContractConfirmation(), dialog);
    question->setWordWrap(true);
    column->addWidget(question);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(texts.cancel(), QDialogButtonBox::RejectRole);
    QPushButton* confirm =
        buttons->addButton(resend ? texts.resend() : texts.send(), QDialogButtonBox::AcceptRole);
    confirm->setIcon(glyphIcon(resend ? Glyph::refresh : Glyph::send, 18, Qt::white));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    QPointer<QLineEdit> field(email);
    QString typed;
    QObject::connect(dialog, &QDialog::finished, dialog, [field, &typed] {
        if (field) typed = field->text().trimmed();
    });
    const int code = co_await runDialog(dialog);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return typed;
}

}  // namespace

QCoro::Task<void> ContractDetailScreen::sendContract(bool resend) {
    if (!contract_) co_return;
    QPointer<ContractDetailScreen> self(this);
    const Contract contract = *contract_;
    auto ask = hooks_.askRecipient ? hooks_.askRecipient(this, resend, contract)
                                   : askRecipient(this, resend, contract);
    const std::optional<QString> email = co_await std::move(ask);
    if (!self || !email) co_return;
    const auto notifier = container_.notifier(contractProvider);
    const QString id = contractId_;
    auto call = resend ? notifier->resendContract(id, *email) : notifier->sendContract(id, *email);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    const AppLocalizations& texts = uiTexts();
    if (!result.success()) {
        SnackBarHelper::showActionFailure(this, result.error(), texts.errorOccurred());
        co_return;
    }
    SnackBarHelper::showSuccess(this, resend ? texts.contractResent() : texts.contractSent());
    container_.invalidate(contractByIdProvider(contractId_));
}

QCoro::Task<void> ContractDetailScreen::deleteContract() {
    if (!contract_) co_return;
    QPointer<ContractDetailScreen> self(this);
    const Contract contract = *contract_;
    const AppLocalizations& texts = uiTexts();
    const QString title = texts.deleteContract();
    const QString message = texts.confirmDeleteContract();
    const std::optional<bool> answer = co_await ConfirmationDialog::showSoftDelete(this, title, message);
    if (!self || answer != true) co_return;
    const auto notifier = container_.notifier(contractProvider);
    const QString id = contractId_;
    const ApiActionResult result = co_await notifier->deleteContract(id);
    if (!self) co_return;
    if (!result.success()) {
        SnackBarHelper::showActionFailure(this, result.error(), uiTexts().errorOccurred());
        co_return;
    }
    container_.invalidate(clientContractListProvider(contract.clientId));
    container_.invalidate(projectContractListProvider(contract.projectId));
    SnackBarHelper::showSuccess(this, uiTexts().contractDeleted());
    const QString fallback = QStringLiteral("/projects/detail/") + contract.projectId;
    if (hooks_.popOrGo) hooks_.popOrGo(fallback);
}

}  // namespace hm
