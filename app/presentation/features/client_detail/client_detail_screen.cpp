#include "presentation/features/client_detail/client_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/state/ref.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/detail_layout.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_credit_limit_card.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/features/client_detail/client_header_card.h"
#include "presentation/features/client_detail/client_info_cards.h"
#include "presentation/features/client_detail/client_masonry_layout.h"
#include "presentation/features/client_detail/client_portal_card.h"
#include "presentation/features/client_detail/client_quickbooks_card.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/features/client_detail/client_terms_cards.h"
#include "presentation/features/client_detail/saved_payment_methods_card.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/detail_rows_layout.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

const state::Provider<bool> clientDetailRowsProvider(
    [](state::Ref& ref) { return detailRowsLayoutFor(ref, DetailScreen::client); },
    state::ProviderOptions{QStringLiteral("clientDetailRowsProvider"), true});

LocaleId viewLocale() {
    if (const AppLocalizations* texts = AppLocalizations::current()) return texts->locale();
    return LocaleId::fromLocale(QLocale());
}

void goBackOrToClients() {
    const ShellRouter& router = shellTargetRouter();
    if (router.canPop && router.canPop() && router.pop)
        router.pop();
    else if (router.go)
        router.go(QStringLiteral("/clients"));
}

QLabel* title(QWidget* parent) {
    auto* label = new QLabel(uiText(&L::clientDetails, "Client Details"), parent);
    label->setObjectName(QStringLiteral("ClientDetailTitle"));
    styleLabel(label, TextRole::titleLarge, {}, QFont::DemiBold);
    return label;
}

QToolButton* barButton(char16_t icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setProperty("hmVariant", QStringLiteral("icon"));
    button->setIcon(glyphIcon(icon, 22, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    return button;
}

void addCard(QVBoxLayout* column, QWidget* card) {
    if (card) column->addWidget(card);
}

}  // namespace

ClientDetailScreen::ClientDetailScreen(state::ProviderContainer& container, QString id,
                                       ClientDetailServices services, QWidget* parent)
    : QWidget(parent), container_(container), id_(std::move(id)), services_(std::move(services)) {
    setObjectName(QStringLiteral("ClientDetailScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 8, 8, 8);
    barRow->addWidget(title(bar), 1);
    refreshButton_ = barButton(Glyph::refresh, uiText(&L::refresh, "Refresh"), bar);
    refreshButton_->setObjectName(QStringLiteral("ClientDetailRefresh"));
    connect(refreshButton_, &QToolButton::clicked, this, [this] { refresh(); });
    barRow->addWidget(refreshButton_);
    menuButton_ = barButton(Glyph::moreHoriz, uiText(&L::more, "More"), bar);
    menuButton_->setObjectName(QStringLiteral("ClientDetailMenu"));
    connect(menuButton_, &QToolButton::clicked, this, [this] { showMenu(); });
    barRow->addWidget(menuButton_);
    outer->addWidget(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_, 1);

    auto watch = [this](auto&& subscription) {
        watches_.push_back(std::make_unique<state::ProviderSubscription>(std::move(subscription)));
    };
    watch(container_.listen(clientDetailProvider(id_), [this](const auto&) { render(); }));
    watch(container_.listen(financialVisibilityProvider, [this](const auto&) { render(); }));
    watch(container_.listen(userSettingsProvider, [this](const auto&) { render(); }));
    watch(container_.listen(quickBooksConnectionProvider, [this](const auto&) { render(); }));
    watch(container_.listen(clientDetailRowsProvider, [this](const auto&) { render(); }));
    render();
}

ClientDetailScreen::~ClientDetailScreen() {
    for (auto& subscription : watches_) subscription->close();
}

void ClientDetailScreen::refresh() {
    container_.invalidate(clientDetailProvider(id_));
}

ClientDetailContext ClientDetailScreen::context() const {
    ClientDetailContext context;
    context.container = &container_;
    context.page = const_cast<ClientDetailScreen*>(this);
    // read() gives a copy: keep it while its value is used, a pointer into a temporary would dangle.
    const state::AsyncValue<Client> loaded = container_.read(clientDetailProvider(id_));
    if (const Client* client = loaded.valueOrNull()) context.client = *client;
    const std::optional<AuthCompany> company = services_.company ? services_.company() : std::nullopt;
    if (company) {
        context.canEdit = company->hasPermission(QStringLiteral("crm.edit_clients"));
        context.canDelete = company->hasPermission(QStringLiteral("crm.delete_clients"));
        context.canManageAccounting =
            company->hasPermission(QStringLiteral("integrations.manage_quickbooks"));
        context.canEditCompany = company->canEditCompany();
    }
    std::optional<FormatSettings> format;
    const state::AsyncValue<UserSettings> userSettings = container_.read(userSettingsProvider);
    if (const UserSettings* settings = userSettings.valueOrNull()) {
        format = FormatSettings{settings->locale, settings->currency, settings->timeFormat};
    }
    context.money = CurrencyFormatter::resolve(viewLocale(), format);
    context.showMoney = container_.read(financialVisibilityProvider);
    const auto connectionState = container_.read(quickBooksConnectionProvider);
    if (const auto* connection = connectionState.valueOrNull()) context.connection = *connection;
    context.openExternal = services_.openExternal;
    context.sessionToken = services_.sessionToken;
    return context;
}

void ClientDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const bool wide = width >= kWideLayout;
    const int columns = rows_ ? 1 : ClientMasonryLayout::columnsFor(width);
    if (wide != wide_ || (wide && columns != columns_)) render();
}

void ClientDetailScreen::render() {
    const state::AsyncValue<Client> state = container_.read(clientDetailProvider(id_));
    const int keptScroll = scroll_->verticalScrollBar()->value();
    QWidget* body = nullptr;
    const bool loaded = state.valueOrNull() != nullptr;
    refreshButton_->setVisible(loaded);
    menuButton_->setVisible(loaded);
    if (!loaded && state.hasError()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(state.error());
        error.iconSize = 64;
        error.onRetry = [this] { refresh(); };
        body = new ErrorState(error);
    } else if (!loaded) {
        body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    } else {
        rows_ = container_.read(clientDetailRowsProvider);
        wide_ = width() >= kWideLayout;
        columns_ = rows_ ? 1 : ClientMasonryLayout::columnsFor(width());
        const ClientDetailContext current = context();
        body = wide_ ? wideBody(current, width()) : narrowBody(current);
    }
    body->setObjectName(QStringLiteral("ClientDetailBody"));
    QWidget* old = scroll_->takeWidget();
    if (old) old->deleteLater();
    scroll_->setWidget(body);
    if (loaded) scroll_->verticalScrollBar()->setValue(keptScroll);
}

QWidget* ClientDetailScreen::section(const ClientDetailSections::Builder& builder, QWidget* parent) const {
    if (!builder) return nullptr;
    return builder(container_, id_.toLongLong(), parent);
}

QWidget* ClientDetailScreen::narrowBody(const ClientDetailContext& context) {
    const Client& client = context.client;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    if (client.isLocked) addCard(column, buildClientLockedBanner(context));
    if (!client.isActive) addCard(column, buildClientInactiveBanner(context));
    addCard(column, buildClientHeaderCard(context));
    addCard(column, buildClientPortalCard(context));
    if (clientHasStatistics(client)) addCard(column, buildClientStatisticsCard(context));
    addCard(column, section(services_.sections.contacts, body));
    addCard(column, section(services_.sections.addresses, body));
    addCard(column, buildClientCreditLimitCard(context));
    addCard(column, buildClientPoRequirementCard(context));
    addCard(column, buildClientCommissionCard(context));
    if (client.address || client.city) addCard(column, buildClientAddressCard(context));
    addCard(column, buildClientAdditionalInfoCard(context));
    if (context.connection) addCard(column, buildClientQuickBooksCard(context));
    addCard(column, buildSavedPaymentMethodsCard(context));
    addCard(column, buildClientNotesCard(context));
    addCard(column, section(services_.sections.projects, body));
    addCard(column, section(services_.sections.activities, body));
    addCard(column, section(services_.sections.documents, body));
    addCard(column, section(services_.sections.reviews, body));
    column->addStretch(1);
    return body;
}

QWidget* ClientDetailScreen::wideBody(const ClientDetailContext& context, int width) {
    const Client& client = context.client;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    auto banner = [&](QWidget* widget) {
        column->addWidget(widget);
        column->addSpacing(16);
    };
    if (client.isLocked) banner(buildClientLockedBanner(context));
    if (!client.isActive) banner(buildClientInactiveBanner(context));

    auto* grid = new QWidget(body);
    grid->setObjectName(QStringLiteral("ClientCardGrid"));
    auto* masonry = new ClientMasonryLayout(grid, rows_ ? 1 : ClientMasonryLayout::columnsFor(width), 16);
    auto add = [&](QWidget* card) {
        if (card) masonry->addWidget(card);
    };
    add(buildClientHeaderCard(context));
    if (client.latitude && client.longitude) add(buildClientMapCard(context));
    add(buildClientPortalCard(context));
    add(section(services_.sections.addresses, grid));
    if (clientHasStatistics(client)) add(buildClientStatisticsCard(context));
    if (context.connection) add(buildClientQuickBooksCard(context));
    add(section(services_.sections.contacts, grid));
    add(buildSavedPaymentMethodsCard(context));
    add(buildClientCreditLimitCard(context));
    add(buildClientPoRequirementCard(context));
    add(buildClientCommissionCard(context));
    add(buildClientAdditionalInfoCard(context));
    add(buildClientNotesCard(context));
    if (rows_) {
        grid->setMaximumWidth(1040);
        column->addWidget(grid, 0, Qt::AlignHCenter);
    } else {
        column->addWidget(grid);
    }
    for (const auto* builder : {&services_.sections.projects, &services_.sections.activities,
                                &services_.sections.documents, &services_.sections.reviews}) {
        if (QWidget* lower = section(*builder, body)) {
            column->addSpacing(24);
            column->addWidget(lower);
        }
    }
    column->addStretch(1);
    return body;
}

QStringList ClientDetailScreen::menuValues() const {
    const ClientDetailContext current = context();
    const Client& client = current.client;
    QStringList values{QString(), QStringLiteral("create_account"), QStringLiteral("create_supplier"),
                       QString()};
    if (current.canEdit) {
        values << QStringLiteral("edit");
        values << (client.isActive ? QStringLiteral("deactivate") : QStringLiteral("reactivate"));
        // Locking stops new jobs and orders for the client: only users who may edit clients get it.
        values << (client.isLocked ? QStringLiteral("unlock") : QStringLiteral("lock"));
    }
    if (current.canDelete) values << QStringLiteral("delete");
    return values;
}

void ClientDetailScreen::showMenu() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    QMenu menu(menuButton_);
    for (const QString& value : menuValues()) {
        if (value.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction* item = nullptr;
        if (value == u"create_account")
            item = new AppPopupMenuItem(Glyph::business,
                                        uiText(&L::createAccountFromThis, "Create account from this client"),
                                        value, &menu);
        else if (value == u"create_supplier")
            item = new AppPopupMenuItem(
                ClientGlyph::truck, uiText(&L::createSupplierFromThis, "Create supplier from this client"),
                value, &menu);
        else if (value == u"edit")
            item = new AppPopupMenuItem(Glyph::edit, uiText(&L::edit, "Edit"), value, &menu);
        else if (value == u"deactivate")
            item = new AppPopupMenuItem(Glyph::personOff, uiText(&L::deactivateClient, "Deactivate Client"),
                                        value, &menu);
        else if (value == u"reactivate")
            item = new AppPopupMenuItem(Glyph::person, uiText(&L::reactivateClient, "Reactivate Client"),
                                        value, &menu, scheme.primary);
        else if (value == u"unlock")
            item = new AppPopupMenuItem(Glyph::lockOpen, uiText(&L::unlockClient, "Unlock Client"), value,
                                        &menu, scheme.primary);
        else if (value == u"lock")
            item = AppPopupMenuItem::destructive(Glyph::lockOutline, uiText(&L::lockClient, "Lock Client"),
                                                 value, &menu);
        else if (value == u"delete")
            item = AppPopupMenuItem::destructive(Glyph::deleteOutline, uiText(&L::delete_, "Delete"), value,
                                                 &menu);
        if (item) menu.addAction(item);
    }
    QAction* chosen = menu.exec(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
    if (chosen) runMenuAction(chosen->data().toString());
}

void ClientDetailScreen::runMenuAction(const QString& value) {
    const ClientDetailContext current = context();
    const Client& client = current.client;
    if (client.id.isEmpty()) return;
    const ShellRouter& router = shellTargetRouter();
    if (value == u"edit") {
        QPointer<ClientDetailScreen> self(this);
        state::ProviderContainer* container = &container_;
        const QString id = id_;
        const QString location = QStringLiteral("/clients/edit/") + id;
        if (router.pushThen)
            router.pushThen(location, [self, container, id] {
                if (self) container->invalidate(clientDetailProvider(id));
            });
        else if (router.push)
            router.push(location);
    } else if (value == u"create_account") {
        if (router.push) router.push(QStringLiteral("/accounts/create"));
    } else if (value == u"create_supplier") {
        if (router.push) router.push(QStringLiteral("/suppliers/form?sourceClientId=") + client.id);
    } else if (value == u"delete") {
        if (current.canDelete) deleteClientFromPage(this, container_, client, &goBackOrToClients);
    } else if (value == u"lock") {
        if (current.canEdit) lockClientFromPage(this, container_, client);
    } else if (value == u"unlock") {
        if (current.canEdit) unlockClientFromPage(this, container_, client);
    } else if (value == u"deactivate") {
        if (current.canEdit) deactivateClientFromPage(this, container_, client);
    } else if (value == u"reactivate") {
        if (current.canEdit) reactivateClientFromPage(this, container_, client);
    }
}

}  // namespace hm
