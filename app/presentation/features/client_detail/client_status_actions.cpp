#include "presentation/features/client_detail/client_status_actions.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_delete_dialog.h"
#include "presentation/features/client_detail/client_detail_context.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

ClientStatusPrompts& prompts() {
    static ClientStatusPrompts instance;
    return instance;
}

struct ReasonDialogTexts {
    char16_t icon = 0;
    QColor iconColor{};
    QString title;
    QString message;
    QString label;
    QString hint;
    QString confirm;
    bool danger = false;
};

// The typed reason exactly as entered; none when cancelled or dismissed.
QCoro::Task<std::optional<QString>> askReason(QWidget* page, ReasonDialogTexts texts) {
    auto* dialog = new QDialog(page);
    dialog->setObjectName(QStringLiteral("ClientReasonDialog"));
    dialog->setWindowTitle(texts.title);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(dialog);
    icon->setPixmap(glyphIcon(texts.icon, 24, texts.iconColor).pixmap(24, 24));
    heading->addWidget(icon);
    heading->addSpacing(8);
    auto* title = new QLabel(texts.title, dialog);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    layout->addSpacing(12);
    auto* message = new QLabel(texts.message, dialog);
    message->setWordWrap(true);
    message->setMaximumWidth(480);
    styleLabel(message, TextRole::bodyMedium);
    layout->addWidget(message);
    layout->addSpacing(16);
    auto* label = new QLabel(texts.label, dialog);
    styleLabel(label, TextRole::labelMedium);
    layout->addWidget(label);
    auto* field = new QPlainTextEdit(dialog);
    field->setObjectName(QStringLiteral("ReasonField"));
    field->setPlaceholderText(texts.hint);
    field->setTabChangesFocus(true);
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 2 + 18);
    layout->addWidget(field);
    layout->addSpacing(16);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), dialog);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* confirm = new QPushButton(texts.confirm, dialog);
    if (texts.danger) confirm->setProperty("hmVariant", QStringLiteral("filledDanger"));
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(confirm);
    layout->addLayout(actions);
    QPointer<QPlainTextEdit> guard(field);
    const int result = co_await runDialog(dialog);
    if (result != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return guard->toPlainText();
}

QCoro::Task<std::optional<QString>> reasonFor(QWidget* page, QString action, ReasonDialogTexts texts) {
    if (prompts().reason) co_return prompts().reason(action);
    co_return co_await askReason(page, std::move(texts));
}

std::optional<QString> sentReason(const QString& typed) {
    return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
}

void refreshPaginated(state::ProviderContainer& container) {
    if (container.exists(paginatedClientsProvider)) container.notifier(paginatedClientsProvider)->refresh();
}

void refreshAfterLockChange(state::ProviderContainer& container, const QString& id) {
    container.invalidate(clientDetailProvider(id));
    container.invalidate(clientsProvider);
    refreshPaginated(container);
}

}  // namespace

void setClientStatusPrompts(ClientStatusPrompts next) {
    prompts() = std::move(next);
}

QCoro::Task<std::optional<bool>> askConfirmation(QWidget* page, ConfirmationOptions options) {
    if (prompts().confirm) co_return prompts().confirm(options);
    co_return co_await ConfirmationDialog::show(page, std::move(options));
}

void refreshClientLists(state::ProviderContainer& container, const QString& clientId) {
    container.invalidate(clientDetailProvider(clientId));
    container.invalidate(clientsProvider);
    for (const auto& member : clientsListProvider.liveMembers()) container.invalidate(member);
    refreshPaginated(container);
}

QCoro::Task<> deactivateClientFromPage(QWidget* page, state::ProviderContainer& container, Client client) {
    QPointer<QWidget> self(page);
    ReasonDialogTexts texts;
    texts.icon = Glyph::personOff;
    texts.iconColor = hmColors(page)[u"muted"];
    texts.title = uiText(&L::deactivateClient, "Deactivate Client");
    texts.message = uiText(&L::confirmDeactivateClient, "Mark this client as inactive?");
    texts.label = uiText(&L::deactivationReason, "Deactivation reason");
    texts.hint = uiText(&L::deactivationReasonHint, "");
    texts.confirm = texts.title;
    const std::optional<QString> typed = co_await reasonFor(page, QStringLiteral("deactivate"), texts);
    if (!typed) co_return;
    try {
        const auto repository = container.read(crmRepositoryProvider());
        co_await repository->deactivateClient(client.id, sentReason(*typed));
        refreshClientLists(container, client.id);
        if (self)
            SnackBarHelper::showSuccess(
                self, uiText(&L::clientDeactivatedSuccess, "Client marked as inactive. History is kept."));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

QCoro::Task<> reactivateClientFromPage(QWidget* page, state::ProviderContainer& container, Client client) {
    QPointer<QWidget> self(page);
    ConfirmationOptions options;
    options.title = uiText(&L::reactivateClient, "Reactivate Client");
    options.message = uiText(&L::confirmReactivateClient, "Reactivate this client?");
    options.confirmLabel = options.title;
    options.icon = Glyph::person;
    const std::optional<bool> answer = co_await askConfirmation(page, options);
    if (answer != true || !self) co_return;
    try {
        const auto repository = container.read(crmRepositoryProvider());
        co_await repository->reactivateClient(client.id);
        refreshClientLists(container, client.id);
        if (self)
            SnackBarHelper::showSuccess(
                self, uiText(&L::clientReactivatedSuccess, "Client reactivated successfully!"));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

QCoro::Task<> lockClientFromPage(QWidget* page, state::ProviderContainer& container, Client client) {
    QPointer<QWidget> self(page);
    ReasonDialogTexts texts;
    texts.icon = Glyph::lockOutline;
    texts.iconColor = hmColors(page)[u"danger"];
    texts.title = uiText(&L::lockClient, "Lock Client");
    texts.message = uiText(&L::confirmLockClient, "Are you sure you want to lock this client?");
    texts.label = uiText(&L::lockReason, "Lock reason");
    texts.hint = uiText(&L::lockReasonHint, "");
    texts.confirm = texts.title;
    texts.danger = true;
    const std::optional<QString> typed = co_await reasonFor(page, QStringLiteral("lock"), texts);
    if (!typed) co_return;
    try {
        const auto repository = container.read(crmRepositoryProvider());
        co_await repository->lockClient(client.id, sentReason(*typed));
        refreshAfterLockChange(container, client.id);
        if (self)
            SnackBarHelper::showSuccess(self, uiText(&L::clientLockedSuccess, "Client locked successfully!"));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

QCoro::Task<> unlockClientFromPage(QWidget* page, state::ProviderContainer& container, Client client) {
    QPointer<QWidget> self(page);
    ConfirmationOptions options;
    options.title = uiText(&L::unlockClient, "Unlock Client");
    options.message = uiText(&L::confirmUnlockClient, "Do you want to unlock this client?");
    options.confirmLabel = options.title;
    options.icon = Glyph::lockOpen;
    const std::optional<bool> answer = co_await askConfirmation(page, options);
    if (answer != true || !self) co_return;
    try {
        const auto repository = container.read(crmRepositoryProvider());
        co_await repository->unlockClient(client.id);
        refreshAfterLockChange(container, client.id);
        if (self)
            SnackBarHelper::showSuccess(self,
                                        uiText(&L::clientUnlockedSuccess, "Client unlocked successfully!"));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

QCoro::Task<> deleteClientFromPage(QWidget* page, state::ProviderContainer& container, Client client,
                                   std::function<void()> leave) {
    QPointer<QWidget> self(page);
    bool detach = false;
    if (client.projectsCount < 1) {
        ConfirmationOptions options = ConfirmationDialog::softDeleteOptions(
            uiText(&L::deleteClient, "Delete Client"),
            uiText(&L::confirmDeleteClient,
                   "Are you sure you want to delete this client? The record will be archived."));
        const std::optional<bool> answer = co_await askConfirmation(page, options);
        if (answer != true || !self) co_return;
    } else {
        const QStringList ids{client.id};
        const QString message = uiTexts().deleteClientWithProjectsQuestion(int(client.projectsCount));
        const std::optional<ClientDeleteChoice> choice =
            co_await ClientDeleteDialog::show(page, container, ids, message);
        if (!choice || !self) co_return;
        detach = *choice == ClientDeleteChoice::detachProjects;
    }
    const bool deleted = co_await container.notifier(clientsProvider)->deleteClient(client.id, detach);
    if (!deleted || !self) co_return;
    refreshPaginated(container);
    // The message outlives the page: it is shown over the window the page leaves.
    QPointer<QWidget> window(self->window());
    if (leave) leave();
    if (window) SnackBarHelper::showSuccess(window, uiText(&L::clientDeleted, "Client deleted!"));
}

}  // namespace hm
