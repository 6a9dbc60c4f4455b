#include "presentation/features/accounts/account_detail_screen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

#include "core/errors/app_exception.h"
#include "core/state/provider.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/models/crm/client.h"
#include "data/models/crm/entity_prefill_data.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/account_contacts_state.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/projects_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/notes/note_editor.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_detail_format.h"
#include "presentation/features/accounts/account_files_section.h"
#include "presentation/features/accounts/account_linked_clients.h"
#include "presentation/features/accounts/account_menu.h"
#include "presentation/features/client_sections/client_activities_section.h"
#include "presentation/shared/state/detail_rows_layout.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

// The fields an account update always writes, at their current values, so that saving one field (the notes
// or the picture) changes only that field.
AccountFields unchangedFields(const Account& a) {
    AccountFields f;
    f.name = a.name;
    f.fax = a.fax;
    f.poRequired = a.poRequired;
    f.taxExempt = a.taxExempt;
    f.defaultTaxRateId = a.defaultTaxRateId;
    f.discountPercentage = a.discountPercentage;
    f.accountPaymentTerms = a.paymentTerms;
    f.lockPriceList = a.lockPriceList;
    f.defaultProjectManagerId = a.defaultProjectManagerId;
    f.creditLimitEnabled = a.creditLimitEnabled;
    f.defaultCommissionEnabled = a.defaultCommissionEnabled;
    return f;
}

const state::Provider<bool> accountDetailRowsProvider(
    [](state::Ref& ref) { return detailRowsLayoutFor(ref, DetailScreen::account); },
    state::ProviderOptions{QStringLiteral("accountDetailRowsProvider"), true});

// The client form tied to the account.
QString clientCreateLocation(const Account& a) {
    return QStringLiteral("/clients/create?accountId=%1&accountName=%2")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(a.id)),
             QString::fromUtf8(QUrl::toPercentEncoding(a.name)));
}

}  // namespace

AccountDetailScreen::AccountDetailScreen(state::ProviderContainer& container, AccountNavigation navigation,
                                         QString accountId, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(navigation))
    , accountId_(std::move(accountId))
    , layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("accountDetailScreen"));
    layout_->setContentsMargins(0, 0, 0, 0);
    accountWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountDetailProvider(accountId_), [this](const auto&) { render(); }));
    contactsWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountContactsProvider(accountId_), [this](const auto&) { render(); }));
    const ProjectsListKey jobs{accountId_, QString(), 200};
    projectsWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectsListProvider(jobs), [this](const auto&) { render(); }));
    rowsWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountDetailRowsProvider, [this](const auto&) { render(); }));
    render();
}

AccountDetailScreen::~AccountDetailScreen() {
    for (auto* watch : {accountWatch_.get(), contactsWatch_.get(), projectsWatch_.get(), rowsWatch_.get()})
        if (watch) watch->close();
    // Sections set aside while the page shows its loading or error state have no parent to delete them.
    for (QWidget* kept : {activities_.data(), files_.data()})
        if (kept && !kept->parent()) delete kept;
}

std::optional<Account> AccountDetailScreen::account() const {
    const auto value = container_.read(accountDetailProvider(accountId_));
    if (const Account* a = value.valueOrNull()) return *a;
    return std::nullopt;
}

void AccountDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int band = event->size().width() < kWideFrom ? 0
                     : rows_                           ? 1
                                                       : accountDetailColumns(event->size().width());
    if (band != band_) render();
}

void AccountDetailScreen::render() {
    const QString linkedSearch = linked_ ? linked_->search() : QString();
    for (QWidget* kept : {activities_.data(), files_.data()})
        if (kept) kept->setParent(nullptr);
    clearLayoutLater(layout_);
    rows_ = container_.read(accountDetailRowsProvider);
    band_ = width() < kWideFrom ? 0 : rows_ ? 1 : accountDetailColumns(width());
    auto* barBox = new QWidget;
    auto* bar = new QHBoxLayout(barBox);
    bar->setContentsMargins(16, 12, 12, 8);
    auto* title = new QLabel(uiText(&L::accountDetails, "Account Details"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    layout_->addWidget(barBox);
    const auto value = container_.read(accountDetailProvider(accountId_));
    if (!value.hasValue() || (value.isLoading() && !value.isRefreshing())) {
        if (value.hasError() && !value.isLoading()) {
            ErrorStateOptions error;
            error.message = friendlyErrorMessage(value.error());
            error.onRetry = [this] { container_.invalidate(accountDetailProvider(accountId_)); };
            layout_->addWidget(new ErrorState(error), 1);
        } else {
            layout_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        }
        return;
    }
    const Account a = value.value();
    bar->addWidget(menuButton(a));
    loadTaxRates(a);
    QPointer<AccountDetailScreen> self(this);
    auto* linked = new AccountLinkedClients(container_, nav_, a, [self, a] {
        if (self) self->addLinkedClient(a);
    });
    linked->restoreSearch(linkedSearch);
    linked_ = linked;
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    const bool hasAddress = (a.address && !a.address->isEmpty()) || (a.city && !a.city->isEmpty());
    if (!activities_) activities_ = ClientActivitiesSection::forAccount(container_, accountId_);
    if (!files_) files_ = new AccountFilesSection(container_, nav_, accountId_);
    if (band_ == 0) {
        column->setContentsMargins(16, 16, 16, 24);
        for (QWidget* card :
             {infoCard(a), contactCard(a), hasAddress ? addressCard(a) : nullptr, notesCard(a),
              additionalCard(a), contactsSection(), static_cast<QWidget*>(linked), projectsSection(a),
              activities_.data(), files_.data()})
            if (card) column->addWidget(card);
    } else {
        column->setContentsMargins(24, 24, 24, 24);
        QList<QWidget*> cards{infoCard(a),       contactCard(a), hasAddress ? addressCard(a) : nullptr,
                              contactsSection(), linked,         additionalCard(a),
                              notesCard(a)};
        auto* grid = new QHBoxLayout;
        grid->setSpacing(16);
        QList<QVBoxLayout*> columns;
        QList<int> heights;
        for (int i = 0; i < band_; ++i) {
            columns << new QVBoxLayout;
            columns.last()->setSpacing(16);
            heights << 0;
            grid->addLayout(columns.last(), 1);
        }
        for (QWidget* card : cards) {
            if (!card) continue;
            // Each card goes to the column whose content is shortest so far.
            const int target = int(std::min_element(heights.begin(), heights.end()) - heights.begin());
            columns[target]->addWidget(card);
            heights[target] += card->sizeHint().height() + 16;
        }
        for (QVBoxLayout* c : columns) c->addStretch(1);
        if (rows_) {
            // One column of rows reads best centred and no wider than a page.
            auto* centred = new QWidget;
            centred->setMaximumWidth(1040);
            centred->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            centred->setLayout(grid);
            grid->setContentsMargins(0, 0, 0, 0);
            column->addWidget(centred, 0, Qt::AlignHCenter);
        } else {
            column->addLayout(grid);
        }
        column->addWidget(projectsSection(a));
        column->addWidget(activities_);
        column->addWidget(files_);
    }
    activities_->show();
    files_->show();
    column->addStretch(1);
    scroll->setWidget(content);
    layout_->addWidget(scroll, 1);
}

QWidget* AccountDetailScreen::menuButton(const Account& a) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("accountDetailMenu"));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(Glyph::moreHoriz, 22, hmColors(this)[u"ink"]));
    QPointer<AccountDetailScreen> self(this);
    connect(button, &QToolButton::clicked, this, [self, button, a] {
        if (!self) return;
        auto* menu = new QMenu(self);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(new AppPopupMenuItem(Glyph::personAdd,
                                             uiText(&L::createClientFromThis, "Create client from this"),
                                             QStringLiteral("create_client"), menu));
        menu->addSeparator();
        menu->addAction(
            new AppPopupMenuItem(Glyph::edit, uiText(&L::edit, "Edit"), QStringLiteral("edit"), menu));
        menu->addAction(AppPopupMenuItem::destructive(Glyph::deleteIcon, uiText(&L::delete_, "Delete"),
                                                      QStringLiteral("delete"), menu));
        connect(menu, &QMenu::triggered, self, [self, a](QAction* action) {
            if (!self) return;
            const QString value = action->data().toString();
            if (value == u"edit") {
                self->nav_.pushForAnswer(
                    QStringLiteral("/accounts/edit/") + a.id, {}, [self](const std::any& answer) {
                        if (self && answeredTrue(answer))
                            self->container_.invalidate(accountDetailProvider(self->accountId_));
                    });
            } else if (value == u"create_client") {
                const QString location = clientCreateLocation(a);
                self->nav_.pushForAnswer(location, EntityPrefillData::fromAccount(a), {});
            } else if (value == u"delete") {
                self->deleteAccount();
            }
        });
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

void AccountDetailScreen::openWebsite(const QString& website) {
    if (const std::optional<QUrl> url = accountWebsiteUrl(website); url && nav_.openLink) nav_.openLink(*url);
}

void AccountDetailScreen::editNotes(const Account& a) {
    const QString start = a.notes.value_or(QString()).trimmed();
    QDialog dialog(this);
    dialog.setWindowTitle(uiText(&L::supplierNotes, "Notes"));
    dialog.setMaximumWidth(480);
    auto* layout = new QVBoxLayout(&dialog);
    NoteEditor::Options options;
    options.minLines = 4;
    options.maxLines = 8;
    auto* editor = new NoteEditor(uiTexts(), options);
    editor->setText(start);
    layout->addWidget(editor);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString result = editor->text().trimmed();
    if (result == start) return;
    saveNotes(result);
}

QCoro::Task<> AccountDetailScreen::saveNotes(QString notes) {
    const std::optional<Account> a = account();
    if (!a) co_return;
    AccountFields fields = unchangedFields(*a);
    fields.notes = notes;
    const AccountUpdateSwitches switches;
    const QString success = uiText(&L::notesUpdated, "Notes updated");
    co_await updateAccount(fields, switches, success);
}

void AccountDetailScreen::editAvatar(const Account& a) {
    QPointer<AccountDetailScreen> self(this);
    showEntityAvatarPicker(this, a.avatarUrl, AvatarEntityKind::account, a.name,
                           [self, a](std::optional<QString> url) {
                               if (!self) return;
                               AccountFields fields = unchangedFields(a);
                               fields.avatarUrl = url;
                               AccountUpdateSwitches switches;
                               switches.clearAvatar = !url;
                               self->updateAccount(fields, switches, QString());
                           });
}

QCoro::Task<> AccountDetailScreen::updateAccount(AccountFields fields, AccountUpdateSwitches switches,
                                                 QString success) {
    QPointer<AccountDetailScreen> self(this);
    auto notifier = container_.notifier(accountsProvider);
    const QString id = accountId_;
    std::exception_ptr failure;
    try {
        co_await notifier->updateAccount(id, fields, switches);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    container_.invalidate(accountDetailProvider(accountId_));
    if (!success.isEmpty()) SnackBarHelper::showSuccess(this, success);
}

QCoro::Task<> AccountDetailScreen::deleteAccount() {
    QPointer<AccountDetailScreen> self(this);
    const bool confirmed = co_await confirmAccountDelete(this);
    if (!self || !confirmed) co_return;
    auto notifier = container_.notifier(accountsProvider);
    const QString id = accountId_;
    const bool deleted = co_await notifier->deleteAccount(id);
    if (!self) co_return;
    if (!deleted) {
        SnackBarHelper::showError(this, uiText(&L::errorGeneric, "Error"));
        co_return;
    }
    SnackBarHelper::showSuccess(this, uiText(&L::accountDeletedSuccess, "Account deleted successfully"));
    if (nav_.canPop && nav_.canPop()) {
        if (nav_.close) nav_.close(true);
    } else if (nav_.go) {
        nav_.go(QStringLiteral("/accounts"));
    }
}

QCoro::Task<> AccountDetailScreen::deleteContact(Contact contact) {
    QPointer<AccountDetailScreen> self(this);
    const QString title = uiText(&L::deleteContact, "Delete Contact");
    const QString message = uiText(&L::confirmDeleteContact, "Are you sure you want to delete this contact?");
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(this, title, message);
    if (!self || answer != true) co_return;
    auto notifier = container_.notifier(accountContactsProvider(accountId_));
    const QString id = contact.id;
    const bool deleted = co_await notifier->deleteContact(id);
    if (!self) co_return;
    if (deleted)
        SnackBarHelper::showSuccess(this, uiText(&L::contactDeleted, "Contact deleted successfully"));
    else
        SnackBarHelper::showError(this, uiText(&L::errorGeneric, "Error"));
}

QCoro::Task<> AccountDetailScreen::addProject(Account a) {
    QPointer<AccountDetailScreen> self(this);
    auto repository = container_.read(crmRepositoryProvider());
    const std::optional<int> perPage;
    const std::optional<QString> search;
    const std::optional<QString> accountId = a.id;
    QList<Client> clients;
    std::exception_ptr failure;
    try {
        clients = co_await repository->getClients(perPage, search, true, true, accountId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    QString choice = a.id;
    bool forAccount = true;
    if (!clients.isEmpty()) {
        QDialog dialog(this);
        dialog.setWindowTitle(uiText(&L::whoIsThisProjectFor, "Who is this job for?"));
        auto* layout = new QVBoxLayout(&dialog);
        auto* list = new QListWidget;
        auto* own =
            new QListWidgetItem(a.name + QStringLiteral("\n") +
                                uiText(&L::projectForAccountItself, "The account itself — no contact"));
        own->setIcon(glyphIcon(Glyph::business, 20, hmColors(this)[u"primary"]));
        own->setData(Qt::UserRole, QString());
        list->addItem(own);
        for (const Client& client : clients) {
            auto* item = new QListWidgetItem(client.email ? client.name + QStringLiteral("\n") + *client.email
                                                          : client.name);
            item->setData(Qt::UserRole, client.id);
            list->addItem(item);
        }
        layout->addWidget(list);
        auto* buttons = new QDialogButtonBox;
        buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        connect(list, &QListWidget::itemClicked, &dialog,
                [&dialog, &choice, &forAccount](QListWidgetItem* item) {
                    const QString id = item->data(Qt::UserRole).toString();
                    forAccount = id.isEmpty();
                    if (!forAccount) choice = id;
                    dialog.accept();
                });
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted || !self) co_return;
    }
    const QString location = forAccount ? QStringLiteral("/projects/create?accountId=") + a.id
                                        : QStringLiteral("/projects/create?clientId=") + choice;
    nav_.pushForAnswer(location, {}, [self](const std::any& answer) {
        if (!self || !answeredTrue(answer)) return;
        self->container_.invalidate(accountDetailProvider(self->accountId_));
        self->container_.invalidate(projectsProvider);
        for (const auto& member : projectsListProvider.liveMembers()) self->container_.invalidate(member);
    });
}

void AccountDetailScreen::addLinkedClient(const Account& a) {
    const QString location = clientCreateLocation(a);
    QPointer<AccountDetailScreen> self(this);
    nav_.pushForAnswer(location, {}, [self](const std::any& answer) {
        if (!self || !answeredTrue(answer)) return;
        self->container_.invalidate(accountDetailProvider(self->accountId_));
        self->container_.invalidate(clientsProvider);
    });
}

}  // namespace hm
