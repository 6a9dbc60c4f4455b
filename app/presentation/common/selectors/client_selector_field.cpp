#include "presentation/common/selectors/client_selector_field.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <memory>

#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/client_list_tile.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

// The latest state of both searches of one sheet query; the sheet shows the clients' loading and error
// states, with the matching accounts in front of the clients.
struct MergedSearch {
    std::optional<ClientSelectorSource::ClientsState> clients;
    QList<AccountChoice> accounts;
};

}  // namespace

ClientSelectorField::ClientSelectorField(ClientSelectorOptions options, ClientSelectorSource source,
                                         QWidget* parent)
    : QWidget(parent), options_(std::move(options)), source_(std::move(source)) {
    heldName_ = options_.selectedClientName ? options_.selectedClientName : options_.selectedAccountName;
    const AppLocalizations& texts = uiTexts();
    SearchableDropdownOptions o;
    o.label = options_.label.value_or(texts.client());
    o.placeholder = texts.selectClient();
    o.sheet.title = texts.selectClient();
    o.sheet.searchHint = texts.searchClients();
    o.sheet.emptyMessage = texts.noClientsYet();
    o.sheet.errorMessage = texts.errorLoadingClients();
    o.sheet.clearLabel = texts.noClient();
    o.sheet.createLabel = texts.createNewClient();
    o.sheet.createIcon = Glyph::personAdd;
    o.helperText = options_.helperText;
    o.enabled = options_.enabled;
    o.allowClear = !options_.isRequired;
    o.sheet.grouped = options_.includeAccounts;
    o.sheet.sortGroups = false;
    o.sheet.onCreate = options_.onCreateNew;
    o.sheet.onCreateWithQuery = options_.onCreateWithName;
    if (options_.isRequired) {
        o.validator = [this]() -> std::optional<QString> {
            if (!options_.selectedClientId && !shownName_) return uiTexts().pleaseSelectClient();
            return std::nullopt;
        };
    }
    o.sheet.isSelected = [this](const std::any& value) {
        if (const auto* account = std::any_cast<AccountChoice>(&value))
            return options_.selectedAccountId && account->id == *options_.selectedAccountId;
        if (const auto* client = std::any_cast<ClientChoice>(&value))
            return options_.selectedClientId && client->id == *options_.selectedClientId;
        return false;
    };
    o.sheet.loadItems = [this](const QString& query, std::function<void(SearchState)> publish) {
        loadItems(query, std::move(publish));
    };
    o.onChanged = [this](const std::any& value) { choose(value); };
    picker_ = new SearchableDropdownField(std::move(o), this);
    picker_->setObjectName(QStringLiteral("ClientPicker"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(picker_, 1);
    if (options_.onCreateNew) {
        createButton_ = new QToolButton(this);
        createButton_->setObjectName(QStringLiteral("ClientCreateButton"));
        const HmColors& colors = hmColors(this);
        createButton_->setIcon(glyphIcon(Glyph::personAdd, 22, colors[u"ink"]));
        createButton_->setIconSize(QSize(22, 22));
        createButton_->setToolTip(texts.createNewClient());
        createButton_->setFixedSize(44, 44);
        createButton_->setCursor(Qt::PointingHandCursor);
        createButton_->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: none; border-radius: 22px; }"
                           "QToolButton:disabled { background: %2; }")
                .arg(AppColors::css(colors[u"surface-2"]), AppColors::css(colors[u"ground"])));
        createButton_->setEnabled(options_.enabled);
        connect(createButton_, &QToolButton::clicked, this, [this] {
            if (options_.onCreateNew) options_.onCreateNew();
        });
        row->addWidget(createButton_, 0, Qt::AlignBottom);
    }
    resolveDisplayName();
}

void ClientSelectorField::setSelection(std::optional<QString> clientId, std::optional<QString> clientName,
                                       std::optional<QString> accountId, std::optional<QString> accountName) {
    const bool namesChanged =
        clientName != options_.selectedClientName || accountName != options_.selectedAccountName;
    options_.selectedClientId = std::move(clientId);
    options_.selectedClientName = std::move(clientName);
    options_.selectedAccountId = std::move(accountId);
    options_.selectedAccountName = std::move(accountName);
    // A change of the ids alone keeps the held name.
    if (namesChanged)
        heldName_ = options_.selectedClientName ? options_.selectedClientName : options_.selectedAccountName;
    resolveDisplayName();
}

void ClientSelectorField::resolveDisplayName() {
    picker_->setPrefixIcon(options_.selectedAccountId ? Glyph::business : Glyph::person);
    std::optional<QString> name = heldName_;
    if (!name) name = options_.selectedClientName;
    if (!name) name = options_.selectedAccountName;
    if ((name && !name->isEmpty()) || !options_.selectedClientId) {
        shownName_ = name;
        picker_->setDisplayValue(shownName_);
        return;
    }
    shownName_.reset();
    picker_->setDisplayValue(shownName_);
    const QString id = *options_.selectedClientId;
    if (!source_.loadClient || loadingClientId_ == id) return;
    loadingClientId_ = id;
    QPointer<ClientSelectorField> self(this);
    source_.loadClient(id, [self, id](ClientSelectorSource::ClientState state) {
        if (!self || !state.hasValue() || state.isLoading()) return;
        if (self->options_.selectedClientId != id || self->heldName_) return;
        self->shownName_ = state.valueOrNull()->name;
        self->picker_->setDisplayValue(self->shownName_);
    });
}

void ClientSelectorField::loadItems(const QString& query, std::function<void(SearchState)> publish) {
    if (!source_.searchClients) return publish(SearchState::data({}));
    auto merged = std::make_shared<MergedSearch>();
    const bool withAccounts = options_.includeAccounts && source_.loadAccounts;
    const QString clientsGroup = uiTexts().clients();
    const QString accountsGroup = uiTexts().accounts();
    auto publishMerged = [merged, publish, clientsGroup, accountsGroup] {
        if (!merged->clients) return;
        const ClientSelectorSource::ClientsState& clients = *merged->clients;
        if (clients.isLoading() && !clients.hasValue()) return publish(SearchState::loading());
        if (clients.hasError() && !clients.isLoading()) return publish(SearchState::error(clients.error()));
        QList<SearchEntry> entries;
        for (const AccountChoice& account : merged->accounts)
            entries << SearchEntry{account, accountsGroup,
                                   [account](QWidget* parent) { return accountListTile(account, parent); }};
        for (const ClientChoice& client : *clients.valueOrNull())
            entries << SearchEntry{client, clientsGroup,
                                   [client](QWidget* parent) { return clientListTile(client, parent); }};
        publish(SearchState::data(entries));
    };
    if (withAccounts) {
        const QString wanted = query.trimmed().toLower();
        source_.loadAccounts([merged, publishMerged, wanted](ClientSelectorSource::AccountsState state) {
            // Accounts that are loading or failed count as none: only clients are offered.
            merged->accounts.clear();
            if (state.hasValue() && !state.hasError()) {
                for (const AccountChoice& account : *state.valueOrNull())
                    if (wanted.isEmpty() || account.name.toLower().contains(wanted))
                        merged->accounts << account;
            }
            publishMerged();
        });
    }
    source_.searchClients(query, [merged, publishMerged](ClientSelectorSource::ClientsState state) {
        merged->clients = std::move(state);
        publishMerged();
    });
}

void ClientSelectorField::choose(const std::any& value) {
    if (const auto* account = std::any_cast<AccountChoice>(&value)) {
        heldName_ = account->name;
        shownName_ = heldName_;
        picker_->setDisplayValue(shownName_);
        if (options_.onAccountSelected) options_.onAccountSelected(*account);
        return;
    }
    const auto* client = std::any_cast<ClientChoice>(&value);
    heldName_ = client ? std::optional<QString>(client->name) : std::nullopt;
    shownName_ = heldName_;
    picker_->setDisplayValue(shownName_);
    if (options_.onChanged)
        options_.onChanged(client ? std::optional<ClientChoice>(*client) : std::optional<ClientChoice>());
}

void ClientSelectorField::openPicker() {
    if (picker_ && picker_->isVisible()) picker_->openSheet();
}

bool ClientSelectorField::validate() {
    return picker_->validate();
}

}  // namespace hm
