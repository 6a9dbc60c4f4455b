#include "presentation/features/suppliers/supplier_contacts_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/phone_formatter.h"
#include "data/datasources/supplier_datasource.h"
#include "data/state/suppliers/suppliers_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/supplier_contact_dialog.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QToolButton* supplierContactButton(char16_t icon, const QString& tip, const QColor& color, const char* name) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 20, color));
    button->setToolTip(tip);
    return button;
}

}  // namespace

std::optional<QString> supplierContactNumber(const Contact& contact) {
    if (contact.cell && !contact.cell->trimmed().isEmpty()) return contact.cell->trimmed();
    if (contact.phone && !contact.phone->trimmed().isEmpty()) return contact.phone->trimmed();
    return std::nullopt;
}

QUrl supplierContactTelUrl(const QString& number) {
    const QString dial = contact_links::normalizePhoneForDial(number);
    if (!dial.contains(QRegularExpression(QStringLiteral("[0-9]")))) return {};
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(dial);
    return url;
}

QUrl supplierContactMailUrl(const QString& email) {
    static const QRegularExpression pattern(QStringLiteral("^[\\w.+'-]+@([\\w-]+\\.)+[A-Za-z]{2,}$"));
    const QString address = email.trimmed();
    if (!pattern.match(address).hasMatch()) return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

SupplierContactsSection::SupplierContactsSection(state::ProviderContainer& container, QString supplierId,
                                                 QWidget* parent)
    : QWidget(parent)
    , openLink([](const QUrl& url) { contact_links::launchContactUri(url); })
    , container_(container)
    , supplierId_(std::move(supplierId))
    , body_(new QVBoxLayout) {
    setObjectName(QStringLiteral("supplierContactsSection"));
    const HmColors& colors = hmColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("supplierContactsCard"));
    card->setStyleSheet(
        QStringLiteral("#supplierContactsCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 16);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::contacts, 20, colors[u"primary"]).pixmap(20, 20));
    header->addWidget(icon);
    auto* title = new QLabel(uiText(&L::contacts, "Contacts"));
    styleLabel(title, TextRole::titleMedium, {}, QFont::Bold);
    header->addWidget(title, 1);
    auto* add = supplierContactButton(Glyph::personAdd, uiText(&L::addContact, "Add Contact"),
                                      colors[u"primary"], "supplierContactAdd");
    connect(add, &QToolButton::clicked, this, [this] { openForm(); });
    header->addWidget(add);
    column->addLayout(header);
    column->addLayout(body_);
    layout->addWidget(card);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(supplierContactsProvider(supplierId_), [this](const auto&) { render(); }));
    render();
}

SupplierContactsSection::~SupplierContactsSection() {
    if (watch_) watch_->close();
}

void SupplierContactsSection::render() {
    clearLayoutLater(body_);
    const auto value = container_.read(supplierContactsProvider(supplierId_));
    const HmColors& colors = hmColors(this);
    const auto centred = [this, &colors](const QString& text) {
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("supplierContactsMessage"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(0, 16, 0, 16);
        styleLabel(label, TextRole::bodySmall, colors[u"muted"]);
        body_->addWidget(label);
    };
    if (value.hasError() && !value.isLoading()) {
        centred(uiTexts().isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error"));
        return;
    }
    if (!value.hasValue() || value.isLoading()) {
        body_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return;
    }
    if (value.value().isEmpty()) {
        centred(
            uiText(&L::supplierContactsEmpty,
                   "No contacts yet. Add the account rep, inside sales, billing or tech support so purchase "
                   "orders reach the right person."));
        return;
    }
    for (const Contact& contact : value.value()) body_->addWidget(buildTile(contact));
}

QWidget* SupplierContactsSection::buildTile(const Contact& contact) {
    const HmColors& colors = hmColors(this);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("supplierContact-") + contact.id);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 6, 0, 6);
    row->addWidget(new UserAvatar(QString(), contact.displayName(), 24), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    auto* name = new QLabel(contact.displayName());
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::bodyLarge, {}, QFont::DemiBold);
    titleRow->addWidget(name);
    if (contact.isPrimary) {
        QColor soft = colors[u"primary"];
        soft.setAlphaF(0.12);
        auto* badge = new QLabel(uiText(&L::primaryContact, "Primary contact"));
        badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 1px 6px;"
                                            " font-size: 10px; font-weight: 600;")
                                 .arg(colors[u"primary"].name(), soft.name(QColor::HexArgb)));
        titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    const auto line = [&](const QString& text, const QColor& color) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        styleLabel(label, TextRole::bodySmall, color);
        column->addWidget(label);
    };
    const QString title = contact.title.value_or(QString()).trimmed();
    const QString email = contact.email.value_or(QString()).trimmed();
    const std::optional<QString> number = supplierContactNumber(contact);
    if (!title.isEmpty()) line(title, colors[u"primary"]);
    if (!email.isEmpty()) line(email, colors[u"muted"]);
    if (number) line(PhoneFormatter::format(*number), colors[u"muted"]);
    row->addLayout(column, 1);
    const QUrl mail = supplierContactMailUrl(email);
    if (mail.isValid() && !mail.isEmpty()) {
        auto* button =
            supplierContactButton(Glyph::emailOutline, email, colors[u"primary"], "supplierContactMail");
        connect(button, &QToolButton::clicked, this, [this, mail] {
            if (openLink) openLink(mail);
        });
        row->addWidget(button, 0, Qt::AlignTop);
    }
    const QUrl tel = number ? supplierContactTelUrl(*number) : QUrl();
    if (!tel.isEmpty()) {
        auto* button =
            supplierContactButton(Glyph::phone, *number, colors[u"primary"], "supplierContactCall");
        connect(button, &QToolButton::clicked, this, [this, tel] {
            if (openLink) openLink(tel);
        });
        row->addWidget(button, 0, Qt::AlignTop);
    }
    auto* more = supplierContactButton(Glyph::moreHoriz, uiText(&L::more, "More"), colors[u"muted"],
                                       "supplierContactMore");
    connect(more, &QToolButton::clicked, this, [this, more, contact] {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        connect(menu->addAction(uiText(&L::edit, "Edit")), &QAction::triggered, this,
                [this, contact] { openForm(contact); });
        connect(menu->addAction(uiText(&L::delete_, "Delete")), &QAction::triggered, this,
                [this, contact] { confirmDelete(contact); });
        menu->popup(more->mapToGlobal(QPoint(0, more->height())));
    });
    row->addWidget(more, 0, Qt::AlignTop);
    return tile;
}

void SupplierContactsSection::openForm(std::optional<Contact> contact) {
    auto* dialog = new SupplierContactDialog(container_, supplierId_, std::move(contact), this);
    QPointer<SupplierContactsSection> self(this);
    state::ProviderContainer* container = &container_;
    const QString supplierId = supplierId_;
    connect(dialog, &QDialog::accepted, dialog, [container, supplierId] {
        container->invalidate(supplierContactsProvider(supplierId));
        invalidateSuppliersLists(*container);
    });
    runDialog(dialog);
}

QCoro::Task<> SupplierContactsSection::confirmDelete(Contact contact) {
    QPointer<SupplierContactsSection> self(this);
    const std::optional<bool> answer =
        co_await ConfirmationDialog::showDelete(this, uiText(&L::deleteContact, "Delete Contact"),
                                                uiTexts().deleteContactConfirmation(contact.displayName()));
    if (!self || answer != true) co_return;
    const auto source = container_.read(supplierDataSourceProvider());
    state::ProviderContainer* container = &container_;
    const QString supplierId = supplierId_;
    try {
        co_await source->deleteSupplierContact(contact.id, supplierId);
        container->invalidate(supplierContactsProvider(supplierId));
        invalidateSuppliersLists(*container);
        if (self)
            SnackBarHelper::showSuccess(this, uiText(&L::contactDeleted, "Contact deleted successfully"));
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
}

}  // namespace hm
