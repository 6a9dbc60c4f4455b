#include "presentation/features/account_grouping/account_grouping_screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/features/accounts/dropdown_choice.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kDoneAll = 0xe877;
constexpr char16_t kHub = 0xe9f4;
constexpr char16_t kAt = 0xe0e6;
constexpr char16_t kLink = 0xe157;

QCoro::Task<bool> confirmAll(QWidget* parent, int count) {
    ConfirmationOptions options;
    options.title = uiText(&L::createAllRemaining, "Create all remaining");
    options.message = uiTexts().createAllRemainingConfirm(count);
    options.confirmLabel = uiText(&L::confirm, "Confirm");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(parent, options);
    co_return answer == true;
}

// A button shows "&" as written instead of taking it as a shortcut mark.
QString buttonText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

AccountGroupingScreen::Confirmer& confirmer() {
    static AccountGroupingScreen::Confirmer confirm = confirmAll;
    return confirm;
}

}  // namespace

void AccountGroupingScreen::setConfirmer(Confirmer confirm) {
    confirmer() = confirm ? std::move(confirm) : Confirmer(confirmAll);
}

AccountGroupingScreen::AccountGroupingScreen(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), header_(new QHBoxLayout), body_(new QVBoxLayout) {
    setObjectName(QStringLiteral("accountGroupingScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    header_->setContentsMargins(16, 12, 16, 8);
    layout->addLayout(header_);
    layout->addLayout(body_, 1);
    render();
    load();
}

AccountGroupingScreen::~AccountGroupingScreen() {
    // Leaving the assistant, however it went, makes the accounts list and the pickers load again.
    refreshAccountLists();
}

void AccountGroupingScreen::refreshAccountLists() {
    container_.notifier(accountsProvider)->refresh();
    container_.invalidate(accountsListProvider);
}

QCoro::Task<> AccountGroupingScreen::load() {
    loading_ = true;
    error_ = nullptr;
    render();
    QPointer<AccountGroupingScreen> self(this);
    auto repository = container_.read(crmRepositoryProvider());
    std::optional<AccountGroupingResult> result;
    std::exception_ptr failure;
    try {
        result = co_await repository->getAccountGroupingSuggestions();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    loading_ = false;
    if (failure) {
        error_ = failure;
    } else {
        result_ = result;
        rows_ = groupingRows(*result);
        for (AccountGroupingRow& row : rows_) row.key = nextKey_++;
        expanded_.clear();
    }
    render();
}

AccountGroupingRow* AccountGroupingScreen::rowOf(quint64 key) {
    for (AccountGroupingRow& row : rows_)
        if (row.key == key) return &row;
    return nullptr;
}

void AccountGroupingScreen::setQuery(const QString& query) {
    query_ = query;
    render();
}

void AccountGroupingScreen::render() {
    clearLayoutLater(header_);
    clearLayoutLater(body_);
    auto* title = new QLabel(uiText(&L::groupImportedContacts, "Group imported contacts"));
    styleLabel(title, TextRole::headlineSmall, {}, QFont::DemiBold);
    header_->addWidget(title, 1);
    if (!loading_ && !rows_.isEmpty()) {
        auto* all = new QPushButton(glyphIcon(kDoneAll, 18, hmColors(this)[u"primary"]),
                                    uiText(&L::createAllRemaining, "Create all remaining"));
        all->setObjectName(QStringLiteral("groupingApproveAll"));
        all->setFlat(true);
        all->setEnabled(!approvingAll_);
        connect(all, &QPushButton::clicked, this, [this] { approveAll(); });
        header_->addWidget(all);
    }
    if (loading_) {
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (error_) {
        EmptyStateOptions error;
        error.icon = Glyph::errorOutline;
        error.title = uiText(&L::errorLoadingData, "Error loading data");
        error.actionLabel = uiText(&L::retry, "Retry");
        error.actionIcon = Glyph::refresh;
        error.onAction = [this] { load(); };
        body_->addWidget(new EmptyState(error), 1);
        return;
    }
    if (rows_.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = kHub;
        empty.title =
            uiText(&L::noGroupingSuggestions,
                   "No groups found. Contacts without a shared business e-mail domain can be linked to an "
                   "account from the client screen.");
        body_->addWidget(new EmptyState(empty), 1);
        return;
    }
    if (approvingAll_) {
        auto* progress = new QProgressBar;
        progress->setTextVisible(false);
        progress->setMaximumHeight(4);
        progress->setRange(0, total_);
        progress->setValue(done_);
        body_->addWidget(progress);
    }
    auto* head = new QWidget;
    auto* headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(16, 8, 16, 8);
    const qint64 groupable = result_ ? result_->groupableClients : 0;
    const qint64 unassigned = result_ ? result_->unassignedClients : 0;
    auto* summary = new QLabel(uiTexts().groupingSummary(int(rows_.size()), int(groupable)));
    summary->setObjectName(QStringLiteral("groupingSummary"));
    summary->setWordWrap(true);
    headLayout->addWidget(summary);
    if (unassigned - groupable >= 1) {
        auto* note = new QLabel(uiTexts().groupingUnassignedNote(int(unassigned - groupable)));
        note->setObjectName(QStringLiteral("groupingUnassignedNote"));
        note->setWordWrap(true);
        styleLabel(note, TextRole::bodySmall, hmColors(this)[u"muted"]);
        headLayout->addWidget(note);
    }
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("groupingSearch"));
    search->setPlaceholderText(uiText(&L::search, "Search"));
    search->setClearButtonEnabled(true);
    search->addAction(glyphIcon(Glyph::search, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    search->setText(query_);
    connect(search, &QLineEdit::textEdited, this, [this](const QString& text) {
        query_ = text;
        QPointer<AccountGroupingScreen> self(this);
        // Rebuild after this keystroke so the box keeps its focus and cursor.
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self) self->render();
            },
            Qt::QueuedConnection);
    });
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && !query_.isEmpty()) setQuery(QString());
    });
    headLayout->addWidget(search);
    body_->addWidget(head);
    if (!query_.isEmpty())
        QMetaObject::invokeMethod(
            search,
            [search] {
                search->setFocus();
                search->end(false);
            },
            Qt::QueuedConnection);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(12, 8, 12, 24);
    list->setSpacing(8);
    int shown = 0;
    for (const AccountGroupingRow& row : rows_) {
        if (!row.matches(query_)) continue;
        list->addWidget(card(row));
        ++shown;
    }
    if (shown == 0) {
        EmptyStateOptions none;
        none.icon = Glyph::searchOff;
        none.title = uiText(&L::noResultsFound, "No results found");
        list->addWidget(new EmptyState(none));
    }
    list->addStretch(1);
    scroll->setWidget(content);
    body_->addWidget(scroll, 1);
}

QWidget* AccountGroupingScreen::card(const AccountGroupingRow& row) {
    const HmColors& colors = hmColors(this);
    const quint64 key = row.key;
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("groupingCard"));
    frame->setStyleSheet(
        QStringLiteral("#groupingCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* fields = new QHBoxLayout;
    auto* name = new QLineEdit(row.name);
    name->setObjectName(QStringLiteral("groupingName"));
    name->setPlaceholderText(uiText(&L::accountName, "Account Name"));
    name->setEnabled(!row.busy);
    connect(name, &QLineEdit::textEdited, this, [this, key](const QString& text) {
        if (AccountGroupingRow* target = rowOf(key)) target->name = text;
    });
    fields->addWidget(name, 3);
    AppDropdownFieldOptions type;
    type.label = uiText(&L::type, "Type");
    type.isDense = true;
    type.value = row.type;
    for (const QString& slug : builtInAccountTypeSlugs())
        type.items << dropdownChoice(slug, accountTypeLabel(slug));
    if (!row.busy) {
        type.onChanged = [this, key](const QVariant& value) {
            if (AccountGroupingRow* target = rowOf(key)) target->type = value.toString();
            render();
        };
    }
    fields->addWidget(new AppDropdownField(type), 2);
    layout->addLayout(fields);

    const QColor muted = colors[u"muted"];
    auto* domainRow = new QHBoxLayout;
    auto* at = new QLabel;
    at->setPixmap(glyphIcon(kAt, 16, muted).pixmap(16, 16));
    domainRow->addWidget(at);
    auto* domain =
        new QLabel(QStringLiteral("%1 · %2").arg(row.suggestion.domain).arg(row.suggestion.clientCount));
    domain->setTextFormat(Qt::PlainText);
    styleLabel(domain, TextRole::bodySmall, muted);
    domainRow->addWidget(domain, 1);
    layout->addLayout(domainRow);
    if (row.suggestion.existingAccountName) {
        auto* existing = new QLabel(uiText(&L::existingAccountFound, "Existing account found") +
                                    QStringLiteral(": ") + *row.suggestion.existingAccountName);
        existing->setTextFormat(Qt::PlainText);
        existing->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"primary"].name()));
        auto* linkRow = new QHBoxLayout;
        auto* link = new QLabel;
        link->setPixmap(glyphIcon(kLink, 16, colors[u"primary"]).pixmap(16, 16));
        linkRow->addWidget(link);
        linkRow->addWidget(existing, 1);
        layout->addLayout(linkRow);
    }

    const bool open = expanded_.contains(key);
    auto* selectionRow = new QHBoxLayout;
    auto* expand = new QToolButton;
    expand->setAutoRaise(true);
    expand->setIcon(glyphIcon(open ? Glyph::expandLess : Glyph::arrowDropDown, 20, colors[u"ink"]));
    expand->setText(uiTexts().contactsSelectedCount(int(row.selected.size()), row.clientTotal()));
    expand->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(expand, &QToolButton::clicked, this, [this, key] {
        if (expanded_.contains(key))
            expanded_.remove(key);
        else
            expanded_.insert(key);
        render();
    });
    selectionRow->addWidget(expand, 1, Qt::AlignLeft);
    const bool all = int(row.selected.size()) == row.clientTotal();
    auto* toggleAll =
        new QPushButton(all ? uiText(&L::deselectAll, "Deselect all") : uiText(&L::selectAll, "Select all"));
    toggleAll->setFlat(true);
    toggleAll->setEnabled(!row.busy);
    connect(toggleAll, &QPushButton::clicked, this, [this, key] {
        if (AccountGroupingRow* target = rowOf(key)) target->toggleAll();
        render();
    });
    selectionRow->addWidget(toggleAll);
    layout->addLayout(selectionRow);
    if (open) {
        for (const GroupingClient& client : row.suggestion.clients) {
            auto* box = new QCheckBox(client.email ? client.name + QStringLiteral("\n") + *client.email
                                                   : client.name);
            box->setChecked(row.selected.contains(client.id));
            box->setEnabled(!row.busy);
            const QString id = client.id;
            connect(box, &QCheckBox::toggled, this, [this, key, id](bool checked) {
                if (AccountGroupingRow* target = rowOf(key)) target->setClient(id, checked);
                render();
            });
            layout->addWidget(box);
        }
    }

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    if (row.busy) actions->addWidget(new AppLoader(18));
    const bool enabled = !row.busy && !approvingAll_ && !row.selected.isEmpty();
    if (row.hasExistingAccount()) {
        auto* link = new QPushButton(buttonText(
            uiTexts().linkToExistingAccount(row.suggestion.existingAccountName.value_or(QString()))));
        link->setObjectName(QStringLiteral("groupingLinkExisting"));
        link->setEnabled(enabled);
        connect(link, &QPushButton::clicked, this, [this, key] { approve(key, true); });
        actions->addWidget(link);
    }
    auto* create = new QPushButton(buttonText(uiText(&L::createAccountAndLink, "Create account & link")));
    create->setObjectName(QStringLiteral("groupingCreate"));
    create->setEnabled(enabled);
    create->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; padding: 6px 14px; }"
                       " QPushButton:disabled { background: %3; }")
            .arg(colors[u"primary"].name(), colors[u"on-primary"].name(), colors[u"line"].name()));
    connect(create, &QPushButton::clicked, this, [this, key] { approve(key, false); });
    actions->addWidget(create);
    layout->addLayout(actions);
    return frame;
}

QCoro::Task<qint64> AccountGroupingScreen::approve(quint64 rowKey, bool linkExisting) {
    AccountGroupingRow* row = rowOf(rowKey);
    if (!row || !row->canApprove(linkExisting)) co_return 0;
    const QString display =
        linkExisting ? row->suggestion.existingAccountName.value_or(QString()) : row->name.trimmed();
    const QStringList ids = row->selected;
    std::optional<QString> accountId;
    std::optional<QString> name;
    std::optional<QString> type;
    if (linkExisting) {
        accountId = row->suggestion.existingAccountId;
    } else {
        name = display;
        type = row->type;
    }
    row->busy = true;
    render();
    QPointer<AccountGroupingScreen> self(this);
    auto repository = container_.read(crmRepositoryProvider());
    qint64 linked = 0;
    std::exception_ptr failure;
    try {
        linked = co_await repository->groupClientsIntoAccount(ids, accountId, name, type);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return failure ? 0 : linked;
    if (failure) {
        if (AccountGroupingRow* current = rowOf(rowKey)) current->busy = false;
        render();
        if (!approvingAll_) SnackBarHelper::showApiError(this, failure);
        co_return 0;
    }
    rows_.removeIf([rowKey](const AccountGroupingRow& r) { return r.key == rowKey; });
    expanded_.remove(rowKey);
    render();
    if (!approvingAll_) {
        SnackBarHelper::showSuccess(this, uiTexts().contactsLinkedToAccount(int(linked), display));
        if (linked > 0) refreshAccountLists();
    }
    co_return linked;
}

QCoro::Task<> AccountGroupingScreen::approveAll() {
    QPointer<AccountGroupingScreen> self(this);
    const int count = int(rows_.size());
    const bool confirmed = co_await confirmer()(this, count);
    if (!self || !confirmed) co_return;
    approvingAll_ = true;
    done_ = 0;
    total_ = count;
    render();
    QList<quint64> keys;
    for (const AccountGroupingRow& row : rows_) keys << row.key;
    int groups = 0;
    qint64 linkedTotal = 0;
    for (const quint64 key : keys) {
        const AccountGroupingRow* row = rowOf(key);
        const bool linkExisting = row && row->hasExistingAccount();
        const qint64 linked = co_await approve(key, linkExisting);
        if (!self) co_return;
        ++done_;
        render();
        if (linked > 0) {
            ++groups;
            linkedTotal += linked;
        }
    }
    approvingAll_ = false;
    refreshAccountLists();
    render();
    SnackBarHelper::showSuccess(this, uiTexts().groupingAllDone(groups, int(linkedTotal)));
}

}  // namespace hm
