#include "presentation/features/client_sections/client_contacts_card.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/phone_formatter.h"
#include "data/models/crm/client.h"
#include "data/state/crm/client_contacts_state.h"
#include "data/state/crm/client_lookups.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/email/email_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/client_contact_form_dialog.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

// The short-link address of the chat service's click-to-chat links.
constexpr auto kWhatsAppAddress = "https://wa.me";

ClientContactsCard::UrlOpener& urlOpener() {
    static ClientContactsCard::UrlOpener opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

ClientContactsCard::Composer& composer() {
    static ClientContactsCard::Composer instance;
    return instance;
}

QString present(const std::optional<QString>& text) {
    return text.value_or(QString());
}

}  // namespace

void ClientContactsCard::setUrlOpener(UrlOpener opener) {
    urlOpener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void ClientContactsCard::setComposer(Composer value) {
    composer() = std::move(value);
}

QUrl ClientContactsCard::phoneLink(const QString& number) {
    return QUrl(QStringLiteral("tel:") + number);
}

QUrl ClientContactsCard::whatsAppLink(const QString& number) {
    QString digits;
    for (const QChar ch : number) {
        if (ch >= u'0' && ch <= u'9') digits.append(ch);
    }
    return QUrl(QString::fromLatin1(kWhatsAppAddress) + QStringLiteral("/") + digits);
}

ClientContactsCard::ClientContactsCard(state::ProviderContainer& container, qint64 clientId, QWidget* parent)
    : QWidget(parent), container_(container), clientId_(QString::number(clientId)) {
    setObjectName(QStringLiteral("ClientContactsCard"));
    auto* content = new QWidget(this);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(4);
    SectionCardOptions options;
    options.title = uiText(&AppLocalizations::contacts, "Contacts");
    options.icon = Glyph::contacts;
    options.trailing = headerIconButton(
        Glyph::add, uiText(&AppLocalizations::addContact, "Add Contact"), [this] { openForm(std::nullopt); },
        this);
    options.trailing->setObjectName(QStringLiteral("AddContactButton"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new SectionCard(options, content, this));

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, clientDetailProvider(clientId_), [this](const auto&) { render(); });
    watcher->watch(
        container_, clientContactsCrudProvider(clientId_), [this](const auto&) { render(); }, false);
}

void ClientContactsCard::render() {
    clearLayoutLater(body_);
    const auto client = container_.read(clientDetailProvider(clientId_));
    // The page around the card shows the client's own load and failure; the rows wait for the record.
    if (const Client* record = client.valueOrNull()) addClientRows(*record);
    addContactRows();
}

void ClientContactsCard::addClientRows(const Client& client) {
    QWidget* content = body_->parentWidget();
    const ThemeData& theme = AppTheme::current();
    struct Row {
        char16_t icon;
        QString label;
        QString value;
        std::function<void()> onTap;
    };
    QList<Row> rows;
    const QString email = present(client.email);
    const QString phone = present(client.phone);
    const QString phone2 = present(client.phone2);
    const QString cell = present(client.cell);
    const QString phoneLabel = uiText(&AppLocalizations::phone, "Phone");
    if (!email.isEmpty())
        rows.append({Glyph::emailOutline, QStringLiteral("Email"), email,
                     [this, email, client] { launchEmail(email, client); }});
    if (!phone.isEmpty())
        rows.append({Glyph::phone, phoneLabel, PhoneFormatter::format(phone),
                     [this, phone] { launch(phoneLink(phone)); }});
    if (!phone2.isEmpty())
        rows.append({Glyph::phone, phoneLabel + QStringLiteral(" 2"), PhoneFormatter::format(phone2),
                     [this, phone2] { launch(phoneLink(phone2)); }});
    if (!cell.isEmpty())
        rows.append({SectionGlyph::chat, uiText(&AppLocalizations::cellPhone, "Cell Phone"),
                     PhoneFormatter::format(cell), [this, cell] { launch(whatsAppLink(cell)); }});
    if (rows.isEmpty()) {
        auto* none = new QLabel(uiText(&AppLocalizations::noContactInfo, "No contact info"), content);
        styleLabel(none, TextRole::bodyMedium, theme.scheme.onSurfaceVariant);
        body_->addWidget(none);
        auto* edit = new QPushButton(glyphIcon(Glyph::edit, 16, theme.scheme.onSurface),
                                     uiText(&AppLocalizations::edit, "Edit"), content);
        edit->setObjectName(QStringLiteral("EditClientButton"));
        edit->setProperty("hmVariant", QStringLiteral("outlined"));
        connect(edit, &QPushButton::clicked, this, [this] { editClient(); });
        body_->addWidget(edit, 0, Qt::AlignLeft);
        return;
    }
    for (const Row& row : rows) {
        auto* frame = new ClickableFrame(row.onTap, content);
        frame->setObjectName(QStringLiteral("ClientReachRow"));
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(12);
        line->addWidget(glyphLabel(row.icon, 18, theme.scheme.onSurfaceVariant, frame));
        auto* texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto* label = new QLabel(row.label, frame);
        styleLabel(label, TextRole::labelSmall, theme.scheme.onSurfaceVariant);
        auto* value = new QLabel(row.value, frame);
        styleLabel(value, TextRole::bodyMedium);
        texts->addWidget(label);
        texts->addWidget(value);
        line->addLayout(texts, 1);
        const QString copied = row.value;
        auto* copy = headerIconButton(
            Glyph::contentCopy, QString(), [frame, copied] { ClipboardHelper::copy(frame, copied); }, frame,
            16);
        line->addWidget(copy);
        body_->addWidget(frame);
    }
}

void ClientContactsCard::addContactRows() {
    QWidget* content = body_->parentWidget();
    const auto contacts = container_.read(clientContactsCrudProvider(clientId_));
    if (contacts.isLoading() && !contacts.hasValue()) {
        body_->addWidget(centeredLoader(content));
        return;
    }
    if (contacts.hasError() && !contacts.hasValue()) {
        auto* error = new QLabel(uiText(&AppLocalizations::errorGeneric, "Error"), content);
        error->setObjectName(QStringLiteral("ContactsError"));
        error->setAlignment(Qt::AlignCenter);
        styleLabel(error, TextRole::bodyMedium, AppTheme::current().scheme.error);
        body_->addWidget(error);
        body_->addWidget(
            textButton(
                uiText(&AppLocalizations::retry, "Retry"),
                [this] { container_.invalidate(clientContactsCrudProvider(clientId_)); }, content),
            0, Qt::AlignHCenter);
        return;
    }
    const QList<Contact>* list = contacts.valueOrNull();
    if (!list || list->isEmpty()) return;
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::current().scheme.outlineVariant.name()));
    body_->addSpacing(4);
    body_->addWidget(divider);
    body_->addSpacing(4);
    for (const Contact& contact : *list) body_->addWidget(contactRow(contact));
}

QWidget* ClientContactsCard::contactRow(const Contact& contact) {
    const ThemeData& theme = AppTheme::current();
    auto* frame = new QWidget(body_->parentWidget());
    frame->setObjectName(QStringLiteral("ContactRow"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(12);
    row->addWidget(UserAvatar::medium(contact.displayName(), QString(), frame), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout();
    column->setSpacing(1);
    auto* nameLine = new QHBoxLayout();
    nameLine->setSpacing(6);
    auto* name = new QLabel(contact.displayName(), frame);
    styleLabel(name, TextRole::bodyLarge, {}, QFont::Medium);
    nameLine->addWidget(name);
    if (contact.isPrimary) {
        nameLine->addWidget(
            new StatusBadge(StatusBadgeOptions{.label = uiText(&AppLocalizations::primaryCalendar, "Primary"),
                                               .variant = BadgeVariant::info,
                                               .size = BadgeSize::small},
                            frame));
    }
    nameLine->addStretch(1);
    column->addLayout(nameLine);
    const auto addLine = [&](const QString& text) {
        auto* label = new QLabel(text, frame);
        styleLabel(label, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        column->addWidget(label);
    };
    if (!present(contact.title).isEmpty()) addLine(*contact.title);
    if (contact.hasEmail()) addLine(*contact.email);
    if (contact.hasPhone()) {
        // The number most likely to reach the person first: the cell, then the phone, then the second phone.
        for (const std::optional<QString>* number : {&contact.cell, &contact.phone, &contact.phone2}) {
            if (!present(*number).isEmpty()) {
                addLine(**number);
                break;
            }
        }
    }
    row->addLayout(column, 1);
    row->addWidget(
        recordMenuButton([contact] { return menuFor(contact); },
                         [this, contact](const QString& key) { onMenuAction(key, contact); }, frame),
        0, Qt::AlignTop);
    return frame;
}

QList<RecordMenuEntry> ClientContactsCard::menuFor(const Contact& contact) {
    QList<RecordMenuEntry> entries;
    entries.append({QStringLiteral("edit"), Glyph::edit, uiText(&AppLocalizations::edit, "Edit")});
    if (!contact.isPrimary)
        entries.append({QStringLiteral("set_primary"), SectionGlyph::star,
                        uiText(&AppLocalizations::setPrimary, "Set as Primary")});
    entries.append(
        {QStringLiteral("delete"), Glyph::deleteIcon, uiText(&AppLocalizations::delete_, "Delete"), true});
    return entries;
}

void ClientContactsCard::onMenuAction(const QString& key, const Contact& contact) {
    if (key == u"edit")
        openForm(contact);
    else if (key == u"set_primary")
        setPrimaryContact(contact);
    else if (key == u"delete")
        confirmDeleteContact(contact);
}

void ClientContactsCard::openForm(const std::optional<Contact>& contact) {
    // The contacts holder reloads itself after every saved change, so the dialog needs no reload hook here.
    ClientContactFormDialog::open(container_, clientId_, contact, {}, this);
}

QCoro::Task<> ClientContactsCard::setPrimaryContact(Contact contact) {
    QPointer<ClientContactsCard> self(this);
    const auto notifier = container_.notifier(clientContactsCrudProvider(clientId_));
    const bool done = co_await notifier->setPrimary(contact.id);
    if (!self) co_return;
    if (done) {
        SnackBarHelper::showSuccess(
            self, uiText(&AppLocalizations::contactUpdated, "Contact updated successfully"));
    } else {
        SnackBarHelper::showError(self, uiText(&AppLocalizations::errorGeneric, "Error"));
    }
}

QCoro::Task<> ClientContactsCard::confirmDeleteContact(Contact contact) {
    QPointer<ClientContactsCard> self(this);
    const QString title = uiText(&AppLocalizations::deleteContact, "Delete Contact");
    const QString message =
        uiText(&AppLocalizations::confirmDeleteContact, "Are you sure you want to delete this contact?");
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(this, title, message);
    if (answer != true || !self) co_return;
    const auto notifier = container_.notifier(clientContactsCrudProvider(clientId_));
    const bool done = co_await notifier->deleteContact(contact.id);
    if (!self) co_return;
    if (done) {
        SnackBarHelper::showSuccess(
            self, uiText(&AppLocalizations::contactDeleted, "Contact deleted successfully"));
    } else {
        SnackBarHelper::showError(self, uiText(&AppLocalizations::errorGeneric, "Error"));
    }
}

void ClientContactsCard::launch(const QUrl& url) {
    // A number nothing can open is simply not dialled; there is nothing useful to tell the user.
    urlOpener()(url);
}

void ClientContactsCard::launchEmail(const QString& email, const Client& client) {
    QPointer<ClientContactsCard> self(this);
    std::function<void(const QString&)> compose;
    if (composer()) {
        compose = [self, client](const QString& address) {
            if (self && composer()) composer()(self, address, client);
        };
    }
    EmailActions::show(this, email, compose);
}

void ClientContactsCard::editClient() {
    const ShellRouter& router = shellTargetRouter();
    const QString location = QStringLiteral("/clients/edit/") + clientId_;
    if (!router.pushThen) {
        navigateFromShell(location, true);
        return;
    }
    QPointer<ClientContactsCard> self(this);
    state::ProviderContainer* container = &container_;
    const QString clientId = clientId_;
    // The form page reports no result through the router, so the client is reloaded whenever it closes.
    router.pushThen(location, [self, container, clientId] {
        if (self) container->invalidate(clientDetailProvider(clientId));
    });
}

}  // namespace hm
