#include "presentation/features/project_form/account_contacts_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/account_contacts_state.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_form/project_form_values.h"

namespace hm {
namespace {

using L = AppLocalizations;

template <class T>
QCoro::Task<void> publishAsync(QCoro::Task<T> task, std::function<void(state::AsyncValue<T>)> publish) {
    try {
        T value = co_await std::move(task);
        publish(state::AsyncValue<T>::data(std::move(value)));
    } catch (...) {
        publish(state::AsyncValue<T>::error(std::current_exception()));
    }
}

ClientChoice choiceOf(const Client& client) {
    ClientChoice choice;
    choice.id = client.id;
    choice.name = client.name;
    choice.accountName = client.accountName.value_or(QString());
    choice.email = client.email.value_or(QString());
    choice.phone = client.phone.value_or(QString());
    choice.city = client.city.value_or(QString());
    return choice;
}

QCoro::Task<QList<ClientChoice>> searchClients(std::shared_ptr<CrmRepository> repository, QString query) {
    const QList<Client> clients = co_await repository->getClients(
        20, query.isEmpty() ? std::nullopt : std::optional<QString>(query), false);
    QList<ClientChoice> choices;
    for (const Client& client : clients) choices << choiceOf(client);
    co_return choices;
}

QCoro::Task<ClientChoice> loadClient(std::shared_ptr<CrmRepository> repository, QString id) {
    const Client client = co_await repository->getClient(id);
    co_return choiceOf(client);
}

}  // namespace

ClientSelectorSource clientSelectorSource(state::ProviderContainer& container) {
    ClientSelectorSource source;
    std::shared_ptr<CrmRepository> repository = container.read(crmRepositoryProvider());
    source.searchClients = [repository](const QString& query,
                                        std::function<void(ClientSelectorSource::ClientsState)> publish) {
        publish(ClientSelectorSource::ClientsState::loading());
        publishAsync<QList<ClientChoice>>(searchClients(repository, query), std::move(publish));
    };
    source.loadClient = [repository](const QString& id,
                                     std::function<void(ClientSelectorSource::ClientState)> publish) {
        publish(ClientSelectorSource::ClientState::loading());
        publishAsync<ClientChoice>(loadClient(repository, id), std::move(publish));
    };
    source.loadAccounts = [repository](std::function<void(ClientSelectorSource::AccountsState)> publish) {
        publish(ClientSelectorSource::AccountsState::loading());
        const auto load = [](std::shared_ptr<CrmRepository> crm) -> QCoro::Task<QList<AccountChoice>> {
            const QList<Account> accounts = co_await crm->getAccounts();
            QList<AccountChoice> choices;
            for (const Account& account : accounts) choices << AccountChoice{account.id, account.name, 0};
            co_return choices;
        };
        publishAsync<QList<AccountChoice>>(load(repository), std::move(publish));
    };
    return source;
}

AccountContactsPicker::AccountContactsPicker(state::ProviderContainer& container, QString accountId,
                                             QWidget* parent)
    : QDialog(parent), container_(container), accountId_(std::move(accountId)) {
    setObjectName(QStringLiteral("AccountContactsPicker"));
    setWindowTitle(uiText(&L::accountContacts, "Account contacts"));
    auto* layout = new QVBoxLayout(this);
    auto* content = new QWidget;
    content->setFixedWidth(420);
    list_ = new QVBoxLayout(content);
    layout->addWidget(content);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    add_ = new QPushButton(uiText(&L::add, "Add"));
    connect(add_, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(add_);
    layout->addLayout(actions);
    watch_ = std::make_shared<state::ProviderSubscription>(
        container_.listen(accountContactsProvider(accountId_), [this](const auto&) { render(); }));
    render();
}

AccountContactsPicker::~AccountContactsPicker() = default;

void AccountContactsPicker::setTicked(const QString& contactId, bool ticked) {
    if (ticked)
        ticked_.insert(contactId);
    else
        ticked_.remove(contactId);
    add_->setEnabled(!ticked_.isEmpty());
}

QList<Contact> AccountContactsPicker::tickedContacts() const {
    QList<Contact> picked;
    for (const Contact& contact : contacts_)
        if (ticked_.contains(contact.id)) picked << contact;
    return picked;
}

void AccountContactsPicker::render() {
    clearLayoutLater(list_);
    contacts_.clear();
    add_->setEnabled(!ticked_.isEmpty());
    const state::AsyncValue<QList<Contact>> contacts = container_.read(accountContactsProvider(accountId_));
    if (const QList<Contact>* loaded = contacts.valueOrNull()) {
        contacts_ = *loaded;
        if (contacts_.isEmpty()) list_->addWidget(new QLabel(uiText(&L::noItemsFound, "No items found")));
        for (const Contact& contact : contacts_) {
            QStringList subtitle;
            if (contact.title && !contact.title->isEmpty()) subtitle << *contact.title;
            const std::optional<QString> phone =
                contact.phone && !contact.phone->isEmpty() ? contact.phone : contact.cell;
            if (phone && !phone->isEmpty()) subtitle << *phone;
            QString text = contactDisplayName(contact);
            if (!subtitle.isEmpty()) text += QStringLiteral("\n") + subtitle.join(QStringLiteral(" · "));
            auto* box = new QCheckBox(text);
            box->setChecked(ticked_.contains(contact.id));
            const QString id = contact.id;
            connect(box, &QCheckBox::toggled, this, [this, id](bool on) { setTicked(id, on); });
            list_->addWidget(box);
        }
    } else if (contacts.hasError()) {
        list_->addWidget(new QLabel(friendlyErrorMessage(contacts.error())));
    } else {
        list_->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
    }
}

QCoro::Task<QList<Contact>> AccountContactsPicker::pick(QWidget* context, state::ProviderContainer& container,
                                                        QString accountId) {
    auto* dialog = new AccountContactsPicker(container, std::move(accountId), context);
    QList<Contact> picked;
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog, &picked] { picked = dialog->tickedContacts(); });
    co_await runDialog(dialog);
    co_return picked;
}

}  // namespace hm
