#include "presentation/features/client_detail/saved_payment_methods_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/repositories/qb_payments_repository.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/add_card_dialog.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

}  // namespace

QString gatewayChipText(const QString& gateway) {
    if (gateway == u"stripe") return QStringLiteral("Stripe");
    if (gateway == u"quickbooks") return QStringLiteral("QuickBooks");
    if (gateway == u"square") return QStringLiteral("Square");
    if (gateway == u"paypal") return QStringLiteral("PayPal");
    return gateway;
}

QWidget* buildSavedPaymentMethodsCard(const ClientDetailContext& context) {
    if (!context.canManageAccounting) return nullptr;
    return new SavedPaymentMethodsCard(context);
}

SavedPaymentMethodsCard::SavedPaymentMethodsCard(ClientDetailContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("SavedPaymentMethodsCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(8);
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(0);
    auto* add = compactIconButton(Glyph::add, uiText(&L::addCard, "Add Card"), actions);
    add->setObjectName(QStringLiteral("AddCardButton"));
    connect(add, &QToolButton::clicked, this, [this] { addCard(); });
    actionRow->addWidget(add);
    auto* reload = compactIconButton(Glyph::refresh, uiText(&L::refresh, "Refresh"), actions);
    connect(reload, &QToolButton::clicked, this,
            [this] { context_.container->invalidate(qbPaymentMethodsProvider(context_.client.id)); });
    actionRow->addWidget(reload);
    SectionCardOptions options;
    options.title = uiText(&L::savedPaymentMethods, "Saved Payment Methods");
    options.icon = ClientGlyph::creditCard;
    options.trailing = actions;
    outer->addWidget(new SectionCard(options, content));
    watch_ = std::make_unique<state::ProviderSubscription>(context_.container->listen(
        qbPaymentMethodsProvider(context_.client.id), [this](const auto&) { render(); }));
    render();
}

SavedPaymentMethodsCard::~SavedPaymentMethodsCard() {
    if (watch_) watch_->close();
}

void SavedPaymentMethodsCard::render() {
    clearLayoutLater(body_);
    const auto state = context_.container->read(qbPaymentMethodsProvider(context_.client.id));
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (state.isLoading() && !state.valueOrNull()) {
        body_->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
        return;
    }
    if (state.hasError() && !state.valueOrNull()) {
        body_->addWidget(plainLabel(uiText(&L::errorLoadingPaymentMethods, "Error loading payment methods"),
                                    TextRole::bodyMedium, nullptr, scheme.error));
        return;
    }
    const std::vector<QbPaymentToken>& methods = *state.valueOrNull();
    if (methods.empty()) {
        EmptyStateOptions empty;
        empty.icon = ClientGlyph::creditCard;
        empty.iconSize = 40;
        empty.title = uiText(&L::noSavedPaymentMethods, "No saved payment methods");
        empty.actionLabel = uiText(&L::addCard, "Add Card");
        empty.onAction = [this] { addCard(); };
        body_->addWidget(new EmptyState(empty));
        return;
    }
    for (const QbPaymentToken& method : methods) body_->addWidget(methodRow(method));
}

QWidget* SavedPaymentMethodsCard::methodRow(const QbPaymentToken& method) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("PaymentMethodRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    auto* icon = new QLabel(row);
    const bool card = method.tokenType == QbTokenType::card;
    icon->setPixmap(
        glyphPixmap(card ? ClientGlyph::creditCard : ClientGlyph::bank, 24, scheme.onSurfaceVariant));
    layout->addWidget(icon);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(plainLabel(method.displayName(), TextRole::bodyMedium, row, {}, QFont::Medium));
    if (const std::optional<QString> expiry = method.formattedExpiry()) {
        // A card stays good through the last day of its expiry month.
        const bool expired = method.isExpired();
        auto* line = plainLabel(uiTexts().expiresOnDate(*expiry), TextRole::bodySmall, row,
                                expired ? scheme.error : scheme.onSurfaceVariant);
        line->setObjectName(expired ? QStringLiteral("ExpiredCardLine") : QStringLiteral("CardExpiryLine"));
        column->addWidget(line);
    }
    layout->addLayout(column, 1);
    StatusBadgeOptions chip;
    chip.label = gatewayChipText(method.gateway);
    chip.size = BadgeSize::small;
    chip.variant = BadgeVariant::neutral;
    layout->addWidget(new StatusBadge(chip, row));
    if (method.isDefault) {
        StatusBadgeOptions badge;
        badge.label = uiText(&L::fontSizeDefault, "Default");
        badge.size = BadgeSize::small;
        badge.variant = BadgeVariant::success;
        layout->addWidget(new StatusBadge(badge, row));
    }
    auto* more = compactIconButton(Glyph::moreHoriz, uiText(&L::more, "More"), row);
    connect(more, &QToolButton::clicked, this, [this, more, method] {
        QMenu menu(more);
        if (!method.isDefault)
            menu.addAction(new AppPopupMenuItem(ClientGlyph::star, uiText(&L::setAsDefault, "Set as default"),
                                                QStringLiteral("default"), &menu));
        menu.addAction(AppPopupMenuItem::destructive(Glyph::deleteOutline, uiText(&L::delete_, "Delete"),
                                                     QStringLiteral("delete"), &menu));
        QAction* chosen = menu.exec(more->mapToGlobal(QPoint(0, more->height())));
        if (!chosen) return;
        if (chosen->data().toString() == u"default") setDefault(method);
        if (chosen->data().toString() == u"delete") remove(method);
    });
    layout->addWidget(more);
    return row;
}

QCoro::Task<> SavedPaymentMethodsCard::addCard() {
    QPointer<SavedPaymentMethodsCard> self(this);
    state::ProviderContainer* container = context_.container;
    const QString clientId = context_.client.id;
    QPointer<QWidget> page(context_.page);
    const bool saved = co_await AddCardDialog::show(context_);
    if (!saved || !page) co_return;
    SnackBarHelper::showSuccess(page, uiText(&L::cardSavedSuccessfully, "Card saved successfully"));
    container->invalidate(qbPaymentMethodsProvider(clientId));
}

QCoro::Task<> SavedPaymentMethodsCard::setDefault(QbPaymentToken method) {
    QPointer<QWidget> page(context_.page);
    state::ProviderContainer* container = context_.container;
    const QString clientId = context_.client.id;
    try {
        const auto repository = container->read(qbPaymentsRepositoryProvider());
        co_await repository->setDefaultPaymentMethod(method.id);
        container->invalidate(qbPaymentMethodsProvider(clientId));
        if (page) SnackBarHelper::showSuccess(page, uiText(&L::setAsDefault, "Set as default"));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

QCoro::Task<> SavedPaymentMethodsCard::remove(QbPaymentToken method) {
    QPointer<QWidget> page(context_.page);
    state::ProviderContainer* container = context_.container;
    const QString clientId = context_.client.id;
    const ConfirmationOptions options = ConfirmationDialog::deleteOptions(
        uiText(&L::delete_, "Delete"), uiTexts().removePaymentMethodConfirm(method.displayName()));
    const std::optional<bool> answer = co_await askConfirmation(page, options);
    if (answer != true || !page) co_return;
    try {
        const auto repository = container->read(qbPaymentsRepositoryProvider());
        co_await repository->deletePaymentMethod(method.id);
        container->invalidate(qbPaymentMethodsProvider(clientId));
        if (page)
            SnackBarHelper::showSuccess(page, uiText(&L::paymentMethodRemoved, "Payment method removed"));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

}  // namespace hm
