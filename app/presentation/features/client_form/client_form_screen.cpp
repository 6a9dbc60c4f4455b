#include "presentation/features/client_form/client_form_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/config/link_settings.h"
#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/utils/outside_links.h"
#include "data/repositories/crm_repository.h"
#include "data/repositories/quickbooks_repository.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/images/concierge_prefill_banner.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_parts.h"
#include "presentation/features/client_form/client_form_texts.h"
#include "presentation/features/client_form/client_save_request.h"
#include "presentation/features/client_form/client_tags_field.h"
#include "presentation/features/client_form/document_language_field.h"
#include "presentation/features/client_form/form_switch_row.h"
#include "presentation/features/client_form/qb_customer_fill.h"
#include "presentation/features/clients/client_duplicate_matcher.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kWideFrom = 900;
constexpr int kTwoColumnsFrom = 1024;
constexpr int kMaxWidth = 1100;

}  // namespace

ClientFormScreen::ClientFormScreen(state::ProviderContainer& container, ClientFormInputs inputs,
                                   ClientFormServices services, QWidget* parent)
    : QWidget(parent), container_(container), inputs_(std::move(inputs)), services_(std::move(services)) {
    setObjectName(QStringLiteral("ClientFormScreen"));
    services_.fillDefaults(container_);
    values_ = ClientFormValues::start(inputs_.client ? &*inputs_.client : nullptr,
                                      inputs_.prefill ? &*inputs_.prefill : nullptr, inputs_.accountId,
                                      inputs_.accountName);
    nameTimer_.setSingleShot(true);
    emailTimer_.setSingleShot(true);
    emailTimer_.setInterval(services_.avatarLookupDelayMs);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(ClientFormParts::appBar(isEditing(), company(), this));

    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(16);
    if (!isEditing() && inputs_.prefill) columnLayout->addWidget(new ConciergePrefillBanner);
    qbBannerHost_ = new QWidget;
    qbBannerHost_->setObjectName(QStringLiteral("QbImportBannerHost"));
    new QVBoxLayout(qbBannerHost_);
    qbBannerHost_->layout()->setContentsMargins(0, 0, 0, 0);
    qbBannerHost_->hide();
    columnLayout->addWidget(qbBannerHost_);
    cardsHost_ = new QWidget;
    columnLayout->addWidget(cardsHost_);
    columnLayout->addStretch(1);
    buildCards();
    page->addWidget(new FormColumn({column}, kMaxWidth), 1);

    SaveButtonBarOptions bar;
    bar.maxWidth = kMaxWidth;
    bar.label = isEditing() ? QString() : uiText(&AppLocalizations::createNewClient, "Create New Client");
    bar.onSave = [this] { submit(); };
    saveBar_ = new SaveButtonBar(bar);
    page->addWidget(saveBar_);
    // Saving closes the form, so "save" and "save and close" are the same action here.
    auto saveFromKeys = [this] {
        if (!saving_) submit();
    };
    new FormShortcutsWrapper(this, {saveFromKeys, saveFromKeys});

    connect(&nameTimer_, &QTimer::timeout, this, [this] {
        const int remembered = generation_;
        const QString name = name_->text().trimmed();
        if (name.isEmpty() || closed_) return;
        checking_ = true;
        rebuildDuplicates();
        [](QPointer<ClientFormScreen> self, QString name, int remembered) -> QCoro::Task<void> {
            QList<Client> found = co_await self->findDuplicateClients(name);
            // A later edit already cleared the flag; its own search decides.
            if (!self || self->closed_ || self->generation_ != remembered) co_return;
            self->checking_ = false;
            self->candidates_ = std::move(found);
            self->rebuildDuplicates();
        }(QPointer<ClientFormScreen>(this), name, remembered);
    });
    connect(&emailTimer_, &QTimer::timeout, this, [this] { applyAvatarLookup(email_->text().trimmed()); });

    watches_.push_back(std::make_shared<state::ProviderSubscription>(container_.listen(
        accountsListProvider, [this](const state::AsyncValue<QList<Account>>&) { rebuildAccountField(); })));
    rebuildAccountField();
    loadQbConnection();
    arrangeCards();
}

ClientFormScreen::~ClientFormScreen() = default;

std::optional<AuthCompany> ClientFormScreen::company() const {
    return services_.company ? services_.company() : std::nullopt;
}

QString ClientFormScreen::nameLabel() const {
    if (values_.type == ClientType::dealer) {
        if (values_.dealerTypeCustom && !values_.dealerTypeCustom->trimmed().isEmpty())
            return *values_.dealerTypeCustom;
        if (values_.dealerType) {
            switch (*values_.dealerType) {
                case DealerType::contractor:
                    return uiText(&AppLocalizations::contractorName, "Contractor Name");
                case DealerType::dealer:
                    return uiText(&AppLocalizations::dealerNameLabel, "Property Manager Name");
                case DealerType::designer:
                    return uiText(&AppLocalizations::designerName, "Designer Name");
                case DealerType::other:
                    return uiText(&AppLocalizations::businessName, "Business Name");
            }
        }
    }
    return uiText(&AppLocalizations::clientName, "Client Name");
}

QString ClientFormScreen::clientSubtitle(const Client& client) {
    QStringList parts;
    for (const std::optional<QString>& part : {client.email, client.phone, client.city})
        if (part && !part->isEmpty()) parts << *part;
    return parts.join(QStringLiteral(" • "));
}

ClientFormValues ClientFormScreen::currentValues() const {
    ClientFormValues v = values_;
    v.name = name_->text();
    if (account_) v.accountName = account_->text();
    v.email = email_->text();
    v.address = street_->text();
    v.addressLine2 = line2_->text();
    v.city = city_->text();
    v.state = state_->text();
    v.zipCode = zip_->text();
    v.country = country_->text();
    v.notes = notes_->text();
    if (discount_) v.discount = discount_->text();
    v.creditLimit = creditLimit_->text();
    v.creditLimitNotes = creditNotes_->text();
    v.commissionPercentage = commissionPct_->text();
    v.commissionFixedAmount = commissionFixed_->text();
    v.commissionNotes = commissionNotes_->text();
    return v;
}

void ClientFormScreen::writeTexts() {
    name_->setText(values_.name);
    email_->setText(values_.email);
    phone_->setInitialValue(values_.phone);
    cell_->setInitialValue(values_.cell);
    street_->lineEdit()->setText(values_.address);
    line2_->setText(values_.addressLine2);
    city_->setText(values_.city);
    state_->setText(values_.state);
    zip_->setText(values_.zipCode);
    country_->setText(values_.country);
    notes_->setText(values_.notes);
}

void ClientFormScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeCards();
}

void ClientFormScreen::arrangeCards() {
    const int body = std::min(width(), kMaxWidth + 32);
    const bool wide = body >= kWideFrom;
    const bool two = body >= kTwoColumnsFrom;
    fillCreditLimitOnce();
    if (cardsLayout_ && wide == wide_ && two == twoColumns_) return;
    wide_ = wide;
    twoColumns_ = two;
    for (QWidget* card : cards_) card->setParent(nullptr);
    delete cardsHost_->layout();
    auto* host = new QHBoxLayout(cardsHost_);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    host->addLayout(left, 1);
    cardsLayout_ = left;
    if (two) {
        auto* right = new QVBoxLayout;
        right->setSpacing(16);
        host->addLayout(right, 1);
        for (int i : {0, 1, 3}) left->addWidget(cards_[i]);
        for (int i : {2, 4, 5}) right->addWidget(cards_[i]);
        left->addStretch(1);
        right->addStretch(1);
    } else {
        for (int i : {0, 1, 2, 3, 4, 5}) left->addWidget(cards_[i]);
    }
    for (QWidget* card : cards_) card->show();
    arrangeIdentity();
    // Side by side only in the middle band, where one column is wide enough for two fields.
    if (auto* box = qobject_cast<QBoxLayout*>(creditBox_->layout()))
        box->setDirection(wide && !two ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (auto* box = qobject_cast<QBoxLayout*>(phoneRow_->layout()))
        box->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ClientFormScreen::fillCreditLimitOnce() {
    if (creditLimitFilled_ || !inputs_.client || !inputs_.client->creditLimit) return;
    creditLimitFilled_ = true;
    const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
    const QString code = settings.valueOrNull() && !settings.valueOrNull()->currency.isEmpty()
                             ? settings.valueOrNull()->currency
                             : QStringLiteral("USD");
    creditLimit_->setText(CurrencyInputFormatter::format(code, *inputs_.client->creditLimit));
}

void ClientFormScreen::setSaving(bool saving) {
    saving_ = saving;
    saveBar_->button()->setEnabled(!saving);
    if (saveBar_->loader()) saveBar_->loader()->setVisible(saving);
}

bool ClientFormScreen::validate() {
    bool ok = name_->validate();
    ok = email_->validate() && ok;
    if (discount_) ok = discount_->validate() && ok;
    return ok;
}

// ---- duplicate check

void ClientFormScreen::onNameChanged(const QString& text) {
    nameTimer_.stop();
    ++generation_;
    if (closed_) return;
    const bool shown = !candidates_.isEmpty() || checking_;
    if (shown) {
        candidates_.clear();
        checking_ = false;
        rebuildDuplicates();
    }
    if (text.trimmed().isEmpty()) return;
    nameTimer_.start(services_.duplicateDelayMs);
}

QCoro::Task<QList<Client>> ClientFormScreen::findDuplicateClients(QString name) {
    if (ClientDuplicateMatcher::normalize(name).size() < 2) co_return QList<Client>();
    QList<Client> clients;
    const state::AsyncValue<QList<Client>> held = container_.read(clientsProvider);
    if (held.hasValue()) {
        clients = held.value();
    } else {
        QPointer<ClientFormScreen> self(this);
        try {
            std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
            clients = co_await repository->getClients();
        } catch (...) {
            co_return QList<Client>();
        }
        if (!self) co_return QList<Client>();
    }
    const std::optional<QString> editingId =
        inputs_.client ? std::optional<QString>(inputs_.client->id) : std::nullopt;
    co_return ClientDuplicateMatcher::find(clients, name, editingId);
}

void ClientFormScreen::rebuildDuplicates() {
    ClientFormParts::fillDuplicateArea(duplicateHost_, checking_, candidates_, [this](const Client& client) {
        const QString route = QStringLiteral("/clients/detail/") + client.id;
        const auto go = services_.go;
        closeForm();
        if (go) go(route);
    });
}

// ---- save

QCoro::Task<void> ClientFormScreen::submit() {
    if (saving_ || !validate()) co_return;
    setSaving(true);
    QPointer<ClientFormScreen> self(this);
    const ClientFormValues values = currentValues();
    const bool editing = isEditing();
    const ClientSaveRequest request = ClientSaveRequest::build(values, editing ? &*inputs_.client : nullptr);
    std::shared_ptr<ClientsNotifier> clients = container_.notifier(clientsProvider);
    std::shared_ptr<QuickBooksRepository> qb = container_.read(quickBooksRepositoryProvider());
    const std::optional<QString> linkedCustomer = values.linkedQbCustomerId;
    std::exception_ptr failure;
    std::optional<Client> saved;
    try {
        if (editing) {
            const QString id = inputs_.client->id;
            saved = co_await clients->updateClient(id, request.fields, request.switches);
        } else {
            saved = co_await clients->createClient(request.fields, request.createAccount);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!self) co_return;
        setSaving(false);
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    if (!editing && saved) {
        // The link belongs to the new client whether or not the form is still open.
        if (linkedCustomer) {
            try {
                co_await qb->createCustomerMapping(saved->id, *linkedCustomer);
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Error creating QB customer mapping: ") +
                           QString::fromUtf8(error.what()));
            }
        }
        if (self) co_await afterCreate(*saved);
        co_return;
    }
    if (!self) co_return;
    // The list refreshes in the background; the form does not wait for it.
    container_.notifier(paginatedClientsProvider)->refresh();
    SnackBarHelper::showSuccess(
        this, editing ? uiText(&AppLocalizations::clientUpdated, "Client updated successfully!")
                      : uiText(&AppLocalizations::clientCreated, "Client created successfully!"));
    if (services_.canPop && services_.canPop()) {
        closeForm();
    } else if (const auto go = services_.go) {
        go(QStringLiteral("/clients"));
    }
}

QCoro::Task<void> ClientFormScreen::afterCreate(Client client) {
    if (inputs_.onboarding) {
        const QString route = QStringLiteral("/projects/create?clientId=") + client.id;
        // Closing may take the page down with it: keep what the next step needs first.
        const auto push = services_.push;
        closeForm();
        if (push) push(route);
        co_return;
    }
    co_await showPostCreationDialog(client);
}

QCoro::Task<void> ClientFormScreen::showPostCreationDialog(Client client) {
    QPointer<ClientFormScreen> self(this);
    const std::optional<QString> choice = co_await services_.nextSteps(this);
    if (!self) co_return;
    const auto go = services_.go;
    const auto push = services_.push;
    closeForm();
    if (choice == u"detail") {
        if (go) go(QStringLiteral("/clients/detail/") + client.id);
    } else if (choice == u"project") {
        if (push) push(QStringLiteral("/projects/create?clientId=") + client.id);
    }
}

void ClientFormScreen::closeForm() {
    // A name search still pending or running belongs to a form that is going away.
    closed_ = true;
    nameTimer_.stop();
    ++generation_;
    if (services_.pop) services_.pop();
}

// ---- address and map

void ClientFormScreen::onAddressSelected(const AddressDetails& address) {
    const auto put = [](auto* field, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) field->setText(*value);
    };
    if (address.street && !address.street->isEmpty()) street_->lineEdit()->setText(*address.street);
    put(city_, address.city);
    put(state_, address.state);
    put(zip_, address.postalCode);
    put(country_, address.country);
    if (address.latitude && address.longitude) {
        values_.latitude = address.latitude;
        values_.longitude = address.longitude;
    }
    values_.formattedAddress = address.formattedAddress;
    rebuildMap();
}

void ClientFormScreen::closeMapPreview() {
    values_.latitude.reset();
    values_.longitude.reset();
    values_.placeId.reset();
    values_.formattedAddress.reset();
    rebuildMap();
}

void ClientFormScreen::rebuildMap() {
    ClientFormParts::fillMapPreview(mapHost_, values_, name_->text(), [this] { closeMapPreview(); });
}

// ---- avatar

void ClientFormScreen::onEmailChanged() {
    if (values_.avatarChosenByHand) return;
    emailTimer_.stop();
    const QString email = email_->text().trimmed();
    if (!email.isEmpty() && email.contains(u'@')) emailTimer_.start();
}

QCoro::Task<void> ClientFormScreen::applyAvatarLookup(QString email) {
    QPointer<ClientFormScreen> self(this);
    int status = 0;
    try {
        status = co_await services_.headStatus(QUrl(outside_links::gravatarCheckUrl(email)));
    } catch (...) {
        co_return;
    }
    if (!self || status != 200 || values_.avatarChosenByHand) co_return;
    const QString found = outside_links::gravatarUrl(email);
    if (values_.avatarUrl == found) co_return;
    // A picture the client already has (uploaded or chosen) is only replaced when the user agrees.
    const bool hasOwnPicture = values_.avatarUrl && !values_.avatarUrl->isEmpty() &&
                               !values_.avatarUrl->contains(QStringLiteral(HM_GRAVATAR_HOST));
    if (hasOwnPicture) {
        const bool replace = co_await services_.confirmAvatarReplace(this);
        if (!self || !replace || values_.avatarChosenByHand) co_return;
    }
    values_.avatarUrl = found;
    rebuildAvatar();
    SnackBarHelper::showSuccess(this, uiText(&AppLocalizations::gravatarApplied, "Gravatar avatar detected"));
}

void ClientFormScreen::setAvatarChosen(std::optional<QString> url) {
    values_.avatarUrl = std::move(url);
    values_.avatarChosenByHand = true;
    emailTimer_.stop();
    rebuildAvatar();
}

// ---- accounting import

void ClientFormScreen::loadQbConnection() {
    if (isEditing()) return;
    [](QPointer<ClientFormScreen> self, std::shared_ptr<QuickBooksRepository> qb) -> QCoro::Task<void> {
        bool connected = false;
        try {
            const std::optional<QuickBooksConnection> connection = co_await qb->getConnection();
            connected = connection.has_value();
        } catch (...) {
            connected = false;
        }
        if (!self) co_return;
        self->hasQbConnection_ = connected;
        self->rebuildQbBanner();
    }(QPointer<ClientFormScreen>(this), container_.read(quickBooksRepositoryProvider()));
}

void ClientFormScreen::rebuildQbBanner() {
    const bool shown = !isEditing() && hasQbConnection_;
    qbBannerHost_->setVisible(shown);
    if (!shown) return;
    ClientFormParts::fillQbBanner(
        qbBannerHost_, values_.linkedQbCustomerId.has_value(), [this] { showQbCustomerSearch(); },
        [this] { clearQbCustomer(); });
}

QCoro::Task<void> ClientFormScreen::showQbCustomerSearch() {
    QPointer<ClientFormScreen> self(this);
    const std::optional<Json> customer = co_await services_.pickQbCustomer(this);
    if (!customer || !self) co_return;
    if (!QbCustomerFill::linkedClientId(*customer).isEmpty()) {
        const QString clientName = QbCustomerFill::text(*customer, "clientName");
        SnackBarHelper::showError(this, uiTexts().qbCustomerAlreadyLinked(clientName));
        co_return;
    }
    // Without an id there is nothing to link on save: refuse rather than fill a form that cannot link.
    if (QbCustomerFill::text(*customer, "id").isEmpty()) {
        SnackBarHelper::showError(this, ClientFormTexts::qbCustomerWithoutId());
        co_return;
    }
    fillFromQbCustomer(*customer);
}

void ClientFormScreen::fillFromQbCustomer(const Json& customer) {
    ClientFormValues next = currentValues();
    QbCustomerFill::apply(next, customer);
    values_ = next;
    writeTexts();
    rebuildQbBanner();
}

void ClientFormScreen::clearQbCustomer() {
    values_.linkedQbCustomerId.reset();
    rebuildQbBanner();
}

}  // namespace hm
