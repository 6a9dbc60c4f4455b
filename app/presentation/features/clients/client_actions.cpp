#include "presentation/features/clients/client_actions.h"

#include <QMenu>
#include <QPointer>
#include <QUrl>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/email/email_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/clients_list_context.h"

namespace hm {
namespace {

constexpr char16_t kVisibility = Glyph::visibility;
constexpr char16_t kSync = Glyph::sync;

bool hasText(const std::optional<QString>& value) {
    return value && !value->isEmpty();
}

char16_t iconOf(const QString& value) {
    if (value == u"view") return kVisibility;
    if (value == u"edit") return Glyph::edit;
    if (value == u"call") return Glyph::phone;
    if (value == u"email") return Glyph::emailOutline;
    if (value == u"projects") return Glyph::folderOpen;
    if (value == u"new_project") return Glyph::add;
    if (value == u"create_account") return Glyph::business;
    if (value == u"create_supplier") return Glyph::shoppingCart;
    if (value == u"sync_quickbooks") return kSync;
    if (value == u"link_quickbooks") return Glyph::openInNew;
    if (value == u"create_quickbooks") return Glyph::cloudUpload;
    return Glyph::deleteOutline;
}

QString labelOf(const QString& value) {
    const AppLocalizations& t = uiTexts();
    if (value == u"view") return t.view();
    if (value == u"edit") return t.edit();
    if (value == u"call") return t.call();
    if (value == u"email") return t.sendEmail();
    if (value == u"projects") return t.viewProjects();
    if (value == u"new_project") return t.newProject();
    if (value == u"create_account") return t.createAccountFromClient();
    if (value == u"create_supplier") return t.createSupplierFromClient();
    if (value == u"sync_quickbooks") return t.qbSyncClientInfo();
    if (value == u"link_quickbooks") return t.linkToQuickBooks();
    if (value == u"create_quickbooks") return t.createOnQuickbooks();
    return t.delete_();
}

}  // namespace

ClientActions::ClientActions(state::ProviderContainer& container,
                             std::shared_ptr<const ClientsListContext> context, Client client,
                             std::function<void()> view)
    : container_(container)
    , context_(std::move(context))
    , client_(std::move(client))
    , view_(std::move(view)) {}

QStringList ClientActions::menuValues(const Client& client, bool accountingConnected, bool mayDelete) {
    QStringList values{QStringLiteral("view"), QStringLiteral("edit")};
    if (hasText(client.phone)) values << QStringLiteral("call");
    if (hasText(client.email)) values << QStringLiteral("email");
    values << QStringLiteral("-") << QStringLiteral("projects") << QStringLiteral("new_project")
           << QStringLiteral("-") << QStringLiteral("create_account") << QStringLiteral("create_supplier");
    if (accountingConnected) {
        values << QStringLiteral("-");
        if (hasText(client.quickbooksCustomerId))
            values << QStringLiteral("sync_quickbooks");
        else
            values << QStringLiteral("link_quickbooks") << QStringLiteral("create_quickbooks");
    }
    if (mayDelete) values << QStringLiteral("-") << QStringLiteral("delete");
    return values;
}

void ClientActions::buildMenuItems(QMenu* menu, QWidget* view) const {
    const QStringList values =
        menuValues(client_, context_->hasAccounting(), context_->may(QStringLiteral("crm.delete_clients")));
    for (const QString& value : values) {
        if (value == u"-") {
            menu->addSeparator();
            continue;
        }
        QAction* item = value == u"delete"
                            ? AppPopupMenuItem::destructive(iconOf(value), labelOf(value), value, menu)
                            : new AppPopupMenuItem(iconOf(value), labelOf(value), value, menu);
        menu->addAction(item);
        QPointer<QWidget> target(view);
        auto self = shared_from_this();
        QObject::connect(item, &QAction::triggered, menu, [self, value, target] {
            if (target) self->handleMenuAction(value, target);
        });
    }
}

void ClientActions::showContextMenu(QWidget* view, const QPoint& globalPosition) const {
    auto* menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    buildMenuItems(menu, view);
    menu->popup(globalPosition);
}

QCoro::Task<> ClientActions::handleMenuAction(QString value, QWidget* view) const {
    const auto self = shared_from_this();
    const QString id = client_.id;
    if (value == u"view") {
        if (view_) view_();
    } else if (value == u"edit") {
        context_->go(QStringLiteral("/clients/edit/") + id);
    } else if (value == u"call") {
        if (hasText(client_.phone) && context_->openUrl)
            context_->openUrl(QUrl(QStringLiteral("tel:") + *client_.phone));
    } else if (value == u"email") {
        if (!hasText(client_.email)) co_return;
        if (context_->emailClient)
            context_->emailClient(view, client_);
        else
            co_await EmailActions::show(view, *client_.email, {});
    } else if (value == u"projects") {
        context_->go(QStringLiteral("/projects?clientId=") + id);
    } else if (value == u"new_project") {
        context_->go(QStringLiteral("/projects/create?clientId=") + id);
    } else if (value == u"create_account") {
        if (context_->createAccountFromClient) context_->createAccountFromClient(view, client_);
    } else if (value == u"create_supplier") {
        context_->go(QStringLiteral("/suppliers/form?sourceClientId=") + id);
    } else if (value == u"link_quickbooks") {
        co_await linkToAccounting(view);
    } else if (value == u"create_quickbooks") {
        co_await syncToAccounting(view, uiTexts().createdOnQuickbooks());
    } else if (value == u"sync_quickbooks") {
        co_await syncToAccounting(view, uiTexts().quickbooksSyncCompletedSuccess());
    } else if (value == u"delete") {
        co_await confirmDelete(view);
    }
}

QCoro::Task<> ClientActions::confirmDelete(QWidget* view) const {
    const auto self = shared_from_this();
    QPointer<QWidget> target(view);
    const AppLocalizations& t = uiTexts();
    bool detach = false;
    if (client_.projectsCount < 1) {
        const QString title = t.deleteClient();
        const QString message = t.confirmDeleteClient();
        std::optional<bool> answer;
        if (context_->confirmArchive)
            answer = co_await context_->confirmArchive(view, title, message);
        else
            answer = co_await ConfirmationDialog::showSoftDelete(view, title, message);
        if (answer != true) co_return;
    } else {
        if (!context_->chooseJobsFate) co_return;
        const QStringList ids{client_.id};
        const QString message = t.deleteClientWithProjectsQuestion(int(client_.projectsCount));
        const std::optional<bool> choice = co_await context_->chooseJobsFate(view, ids, message, QString());
        if (!choice) co_return;
        detach = *choice;
    }
    if (!target) co_return;
    std::exception_ptr failure;
    try {
        const bool deleted = co_await container_.notifier(clientsProvider)->deleteClient(client_.id, detach);
        if (deleted) {
            container_.notifier(paginatedClientsProvider)->refresh();
            if (target) SnackBarHelper::showSuccess(target, uiTexts().clientDeleted());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && target) SnackBarHelper::showApiError(target, failure);
}

QCoro::Task<> ClientActions::syncToAccounting(QWidget* view, QString successText) const {
    const auto self = shared_from_this();
    QPointer<QWidget> target(view);
    if (!context_->syncAccountingCustomer) co_return;
    QString failureText;
    try {
        co_await context_->syncAccountingCustomer(client_.id);
        container_.notifier(clientsProvider)->refresh();
        container_.notifier(paginatedClientsProvider)->refresh();
        if (target) SnackBarHelper::showSuccess(target, successText);
        co_return;
    } catch (...) {
        failureText = friendlyErrorMessage(std::current_exception());
    }
    if (target)
        SnackBarHelper::showError(target,
                                  uiTexts().quickbooksSyncFailed() + QStringLiteral(": ") + failureText);
}

QCoro::Task<> ClientActions::linkToAccounting(QWidget* view) const {
    const auto self = shared_from_this();
    if (context_->linkAccountingCustomer) co_await context_->linkAccountingCustomer(view, client_);
}

}  // namespace hm
