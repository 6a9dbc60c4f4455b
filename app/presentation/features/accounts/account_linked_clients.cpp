#include "presentation/features/accounts/account_linked_clients.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "data/models/crm/client.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

}  // namespace

AccountLinkedClients::AccountLinkedClients(state::ProviderContainer& container, AccountNavigation navigation,
                                           Account account, std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(navigation))
    , account_(std::move(account))
    , list_(new QVBoxLayout) {
    setObjectName(QStringLiteral("accountLinkedClients"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (account_.clientsCount >= kSearchFrom) {
        auto* search = new QLineEdit;
        search->setObjectName(QStringLiteral("linkedClientsSearch"));
        search->setPlaceholderText(uiText(&L::searchClients, "Search clients..."));
        search->setClearButtonEnabled(true);
        connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { setSearch(text); });
        column->addWidget(search);
        column->addSpacing(8);
        searchField_ = search;
    }
    column->addLayout(list_);
    auto* add = new QToolButton;
    add->setAutoRaise(true);
    add->setIcon(glyphIcon(Glyph::add, 20, hmColors(this)[u"primary"]));
    add->setToolTip(uiText(&L::newClient, "New Client"));
    connect(add, &QToolButton::clicked, this, [onAdd] {
        if (onAdd) onAdd();
    });
    SectionCardOptions options;
    options.title =
        uiText(&L::linkedClients, "Linked Clients") + QStringLiteral(" (%1)").arg(account_.clientsCount);
    options.icon = Glyph::people;
    options.trailing = add;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard(options, body));
    watch();
}

AccountLinkedClients::~AccountLinkedClients() {
    if (watch_) watch_->close();
}

void AccountLinkedClients::restoreSearch(const QString& text) {
    if (searchField_ && !text.isEmpty()) searchField_->setText(text);
}

void AccountLinkedClients::setSearch(const QString& text) {
    const bool keyChanged = text.trimmed() != search_.trimmed();
    search_ = text;
    if (keyChanged)
        watch();
    else
        renderList();
}

void AccountLinkedClients::watch() {
    if (watch_) watch_->close();
    const AccountClientsKey key{account_.id, search_.trimmed()};
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountClientsProvider(key), [this](const auto&) { renderList(); }));
    renderList();
}

void AccountLinkedClients::renderList() {
    clearLayoutLater(list_);
    const AccountClientsKey key{account_.id, search_.trimmed()};
    const auto value = container_.read(accountClientsProvider(key));
    const HmColors& colors = hmColors(this);
    if (value.isLoading() && !value.hasValue()) {
        list_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return;
    }
    if (value.hasError() && !value.hasValue()) {
        list_->addWidget(new QLabel(uiText(&L::errorGeneric, "Error")));
        return;
    }
    const QList<Client>& clients = value.value();
    if (clients.isEmpty()) {
        auto* none = new QLabel(key.search.isEmpty() ? uiText(&L::noAccountsFound, "No accounts found")
                                                     : uiText(&L::noResults, "No results"));
        none->setObjectName(QStringLiteral("linkedClientsEmpty"));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(0, 16, 0, 16);
        none->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
        list_->addWidget(none);
        return;
    }
    for (const Client& client : clients) {
        auto* row = new TappableRow;
        row->setObjectName(QStringLiteral("linkedClientRow"));
        row->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 6, 4, 6);
        line->addWidget(new UserAvatar(client.avatarUrl.value_or(QString()), client.name, 20));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* titleRow = new QHBoxLayout;
        auto* name = new QLabel(client.name);
        name->setTextFormat(Qt::PlainText);
        titleRow->addWidget(name);
        if (!client.isActive) {
            titleRow->addSpacing(8);
            titleRow->addWidget(new InactiveBadge(client.deactivationReason.value_or(QString())));
        }
        titleRow->addStretch(1);
        texts->addLayout(titleRow);
        if (client.email) {
            auto* email = new QLabel(*client.email);
            email->setTextFormat(Qt::PlainText);
            styleLabel(email, TextRole::bodySmall, colors[u"muted"]);
            texts->addWidget(email);
        }
        line->addLayout(texts, 1);
        auto* chevron = new QLabel;
        chevron->setPixmap(glyphIcon(Glyph::chevronRight, 20, colors[u"muted"]).pixmap(20, 20));
        line->addWidget(chevron);
        // The whole row opens the client, not only its chevron.
        const QString id = client.id;
        const AccountNavigation nav = nav_;
        connect(row, &TappableRow::clicked, this, [nav, id] {
            if (nav.push) nav.push(QStringLiteral("/clients/detail/") + id);
        });
        list_->addWidget(row);
    }
}

}  // namespace hm
