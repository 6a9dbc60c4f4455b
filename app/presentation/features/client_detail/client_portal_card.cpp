#include "presentation/features/client_detail/client_portal_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/overlays/loading_overlay.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

bool hasEmail(const Client& client) {
    return client.email && !client.email->isEmpty();
}

QString textOf(const Json& answer, const char* key) {
    const auto it = answer.find(key);
    if (it == answer.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

QCoro::Task<> setPortalAccess(ClientDetailContext context, bool enabled) {
    QPointer<QWidget> page(context.page);
    try {
        const auto repository = context.container->read(crmRepositoryProvider());
        co_await repository->setPortalAccess(context.client.id, enabled);
        if (page) context.container->invalidate(clientDetailProvider(context.client.id));
    } catch (...) {
        if (page)
            SnackBarHelper::showError(page,
                                      uiText(&L::portalAccessUpdateFailed, "Failed to update portal access"));
    }
}

QCoro::Task<> openClientPortal(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    try {
        const QString link = co_await generateClientMagicLink(*context.container, context.client.id);
        if (!context.open(QUrl(link))) throw AppException(QStringLiteral("Could not open the client portal"));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

QCoro::Task<> copyMagicLink(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    try {
        const QString link = co_await generateClientMagicLink(*context.container, context.client.id);
        if (!page) co_return;
        ClipboardHelper::copy(page, link, uiText(&L::referralLinkCopied, "Link copied to clipboard"));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

QCoro::Task<> sendMagicLinkEmail(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    if (!page) co_return;
    const Client& client = context.client;
    if (!hasEmail(client)) {
        SnackBarHelper::showWarning(page, uiText(&L::clientNoEmail, "Client does not have an email address"));
        co_return;
    }
    ConfirmationOptions options;
    options.title = uiText(&L::confirmSendMagicLink, "Send Access Link?");
    options.message = uiTexts().confirmSendMagicLinkMessage(*client.email);
    options.confirmLabel = uiText(&L::send, "Send");
    options.icon = ClientGlyph::link;
    const std::optional<bool> answer = co_await askConfirmation(page, options);
    if (answer != true || !page) co_return;
    const std::function<void()> closeOverlay = showLoadingOverlay(page->window());
    try {
        const auto repository = context.container->read(crmRepositoryProvider());
        const Json result = co_await repository->sendMagicLinkEmail(client.id);
        if (!page) co_return;
        closeOverlay();
        const auto success = result.find("success");
        if (success != result.end() && success->is_boolean() && success->get<bool>())
            SnackBarHelper::showSuccess(page, uiTexts().magicLinkEmailSent(*client.email));
        else
            SnackBarHelper::showError(page, textOf(result, "message"));
    } catch (...) {
        if (!page) co_return;
        closeOverlay();
        SnackBarHelper::showError(
            page, uiTexts().errorSendingEmailWithDetails(failureText(std::current_exception())));
    }
}

}  // namespace

QCoro::Task<QString> generateClientMagicLink(state::ProviderContainer& container, QString clientId) {
    const auto repository = container.read(crmRepositoryProvider());
    const Json answer = co_await repository->generateMagicLink(clientId);
    const QString url = textOf(answer, "url");
    if (url.isEmpty()) throw AppException(QStringLiteral("The portal link could not be generated"));
    co_return url;
}

QWidget* buildClientPortalCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool allowed = context.canEditCompany;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* switchRow = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(plainLabel(uiText(&L::portalAccessEnabledLabel, "Portal access enabled"),
                                TextRole::bodyMedium, body));
    QString subtitle;
    if (!client.portalEnabled)
        subtitle = uiText(&L::portalAccessDisabledHint, "This client cannot sign in to the portal.");
    else if (!hasEmail(client))
        subtitle = uiText(&L::clientNoEmail, "Client does not have an email address");
    if (!subtitle.isEmpty()) {
        auto* hint = plainLabel(subtitle, TextRole::bodySmall, body, scheme.onSurfaceVariant);
        hint->setObjectName(QStringLiteral("PortalAccessSubtitle"));
        hint->setWordWrap(true);
        texts->addWidget(hint);
    }
    switchRow->addLayout(texts, 1);
    auto* toggle = new ToggleSwitch(body);
    toggle->setObjectName(QStringLiteral("PortalAccessSwitch"));
    toggle->setChecked(client.portalEnabled);
    toggle->setEnabled(allowed);
    ClientDetailContext copy = context;
    QObject::connect(toggle, &ToggleSwitch::clicked, toggle, [toggle, copy] {
        toggle->setChecked(copy.client.portalEnabled);
        setPortalAccess(copy, !copy.client.portalEnabled);
    });
    switchRow->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addLayout(switchRow);

    auto* buttons = new QWidget(body);
    auto* wrap = new WrapLayout(buttons, 8, 8);
    const bool usable = allowed && client.portalEnabled && hasEmail(client);
    auto addButton = [&](char16_t icon, const QString& label, const char* name,
                         std::function<void()> action) {
        auto* button = new QPushButton(glyphIcon(icon, 18, scheme.primary), label, buttons);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("hmVariant", QStringLiteral("outlined"));
        button->setEnabled(usable);
        QObject::connect(button, &QPushButton::clicked, button, std::move(action));
        wrap->addWidget(button);
    };
    addButton(Glyph::openInNew, uiText(&L::openPortal, "Open Portal"), "OpenPortalButton",
              [copy] { openClientPortal(copy); });
    addButton(ClientGlyph::link, uiText(&L::copyLink, "Copy Link"), "CopyPortalLinkButton",
              [copy] { copyMagicLink(copy); });
    addButton(ClientGlyph::email, uiText(&L::sendEmail, "Send email"), "SendPortalLinkButton",
              [copy] { sendMagicLinkEmail(copy); });
    column->addWidget(buttons);

    SectionCardOptions options;
    options.title = uiText(&L::clientPortalAccess, "Client Portal Access");
    options.icon = ClientGlyph::publicGlobe;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientPortalCard"));
    return card;
}

}  // namespace hm
