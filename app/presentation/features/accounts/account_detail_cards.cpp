// The cards of the account page; the page itself and its actions live in account_detail_screen.cpp.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/number_text.h"
#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/tax_rate_repository.h"
#include "data/state/crm/account_contacts_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_contact_dialog.h"
#include "presentation/features/accounts/account_detail_format.h"
#include "presentation/features/accounts/account_detail_screen.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kGlobeIcon = 0xe80b;
constexpr char16_t kFaxIcon = 0xead8;
constexpr char16_t kDirections = 0xe52e;
constexpr char16_t kPercentIcon = 0xeb58;
constexpr char16_t kUpdate = 0xe923;
constexpr char16_t kCamera = 0xe412;

QLabel* chip(const QString& text, const QColor& fg, const QColor& bg) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-size: 11px;")
            .arg(fg.name(QColor::HexArgb), bg.name(QColor::HexArgb)));
    return label;
}

// One labelled value with its icon; a tap runs `onTap` and `copy` adds a copy button.
QWidget* infoRow(char16_t icon, const QString& label, const QString& value, const QColor& valueColor,
                 std::function<void()> onTap = {}, bool copy = false) {
    InfoRowOptions options;
    options.onTap = std::move(onTap);
    options.valueColor = valueColor;
    options.copyable = copy;
    return new InfoRow(label, value, icon, std::move(options));
}

bool present(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

QWidget* AccountDetailScreen::infoCard(const Account& a) {
    const HmColors& colors = hmColors(this);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("accountInfoCard"));
    frame->setStyleSheet(
        QStringLiteral("#accountInfoCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* top = new QHBoxLayout;
    auto* avatar = new QToolButton;
    avatar->setObjectName(QStringLiteral("accountDetailAvatar"));
    avatar->setAutoRaise(true);
    avatar->setCursor(Qt::PointingHandCursor);
    auto* avatarLayout = new QHBoxLayout(avatar);
    avatarLayout->setContentsMargins(0, 0, 0, 0);
    avatarLayout->addWidget(new UserAvatar(a.avatarUrl.value_or(QString()), a.name, 20));
    avatar->setFixedSize(44, 44);
    // The small camera badge says the picture can be changed.
    auto* badge = new QLabel(avatar);
    badge->setFixedSize(18, 18);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(glyphIcon(kCamera, 11, colors[u"on-primary"]).pixmap(11, 11));
    badge->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 9px;")
                             .arg(colors[u"primary"].name(), colors[u"surface"].name()));
    badge->move(44 - 18, 44 - 18);
    QPointer<AccountDetailScreen> self(this);
    connect(avatar, &QToolButton::clicked, this, [self, a] {
        if (self) self->editAvatar(a);
    });
    top->addWidget(avatar, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(a.name);
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("accountDetailName"));
    styleLabel(name, TextRole::headlineSmall, {}, QFont::Bold);
    texts->addWidget(name);
    auto* chips = new QHBoxLayout;
    if (a.type) {
        QColor soft = colors[u"primary"];
        soft.setAlphaF(0.12);
        chips->addWidget(chip(accountTypeLabel(*a.type), colors[u"primary"], soft));
    }
    if (a.status == u"active") {
        QColor green(0xFF2B7A48);
        QColor soft = green;
        soft.setAlphaF(0.15);
        chips->addWidget(chip(uiText(&L::active, "ACTIVE"), green, soft));
    } else {
        chips->addWidget(chip(uiText(&L::inactive, "Inactive"), colors[u"danger"], colors[u"danger-soft"]));
    }
    chips->addStretch(1);
    texts->addLayout(chips);
    top->addLayout(texts, 1);
    layout->addLayout(top);
    if (present(a.taxId)) layout->addWidget(infoRow(Glyph::badge, uiText(&L::taxId, "Tax ID"), *a.taxId, {}));
    if (present(a.website)) {
        const QString website = *a.website;
        layout->addWidget(
            infoRow(kGlobeIcon, QStringLiteral("Website"), website, colors[u"primary"], [self, website] {
                if (self) self->openWebsite(website);
            }));
    }
    return frame;
}

QWidget* AccountDetailScreen::contactCard(const Account& a) {
    if (!a.email && !a.phone && !a.fax) return nullptr;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor primary = hmColors(this)[u"primary"];
    const AccountNavigation nav = nav_;
    if (present(a.email)) {
        const QUrl url(contact_links::buildMailtoUri(a.email->trimmed()));
        layout->addWidget(infoRow(
            Glyph::emailOutline, QStringLiteral("Email"), *a.email, primary,
            [nav, url] {
                if (nav.openLink) nav.openLink(url);
            },
            true));
    }
    if (present(a.phone)) {
        const QUrl url(contact_links::buildTelUri(*a.phone));
        layout->addWidget(infoRow(
            Glyph::phone, uiText(&L::phone, "Phone"), *a.phone, primary,
            [nav, url] {
                if (nav.openLink) nav.openLink(url);
            },
            true));
    }
    if (present(a.fax)) layout->addWidget(infoRow(kFaxIcon, QStringLiteral("Fax"), *a.fax, {}, {}, true));
    SectionCardOptions options;
    options.title = uiText(&L::contact, "Contact");
    return new SectionCard(options, body);
}

QWidget* AccountDetailScreen::addressCard(const Account& a) {
    QStringList lines;
    const auto add = [&lines](const std::optional<QString>& text) {
        if (present(text)) lines << *text;
    };
    add(a.address);
    add(a.addressLine2);
    QStringList cityState;
    if (present(a.city)) cityState << *a.city;
    if (present(a.state)) cityState << *a.state;
    if (!cityState.isEmpty()) lines << cityState.join(QStringLiteral(", "));
    add(a.zipCode);
    add(a.country);
    const HmColors& colors = hmColors(this);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("accountAddressCard"));
    frame->setStyleSheet(
        QStringLiteral("#accountAddressCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    const bool located = a.latitude && a.longitude;
    if (located) {
        UniversalMapOptions map;
        map.latitude = *a.latitude;
        map.longitude = *a.longitude;
        map.zoom = 15;
        map.interactive = false;
        MapMarkerData marker;
        marker.id = QStringLiteral("account_location");
        marker.latitude = *a.latitude;
        marker.longitude = *a.longitude;
        marker.label = a.name;
        marker.color = colors[u"primary"];
        map.markers = {marker};
        auto* view = new UniversalMap(map);
        view->setFixedHeight(180);
        layout->addWidget(view);
    }
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(16, 16, 16, 16);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::supplierAddress, "Address"));
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    head->addWidget(title, 1);
    auto* copy = new QToolButton;
    copy->setAutoRaise(true);
    copy->setIcon(glyphIcon(Glyph::contentCopy, 16, colors[u"muted"]));
    copy->setToolTip(uiText(&L::copy, "Copy"));
    const QString joined = lines.join(QStringLiteral(", "));
    connect(copy, &QToolButton::clicked, this, [this, joined] {
        ClipboardHelper::copy(this, joined, uiText(&L::copiedToClipboard, "Copied to clipboard"));
    });
    head->addWidget(copy);
    inner->addLayout(head);
    for (const QString& line : lines) {
        auto* label = new QLabel(line);
        label->setTextFormat(Qt::PlainText);
        inner->addWidget(label);
    }
    if (located) {
        auto* directions = new QPushButton(glyphIcon(kDirections, 18, colors[u"primary"]),
                                           uiText(&L::directions, "Directions"));
        const QUrl url = accountDirectionsUrl(*a.latitude, *a.longitude);
        const AccountNavigation nav = nav_;
        connect(directions, &QPushButton::clicked, this, [nav, url] {
            if (nav.openLink) nav.openLink(url);
        });
        inner->addWidget(directions);
    }
    layout->addLayout(inner);
    return frame;
}

QWidget* AccountDetailScreen::notesCard(const Account& a) {
    QPointer<AccountDetailScreen> self(this);
    auto* edit = new QToolButton;
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 18, hmColors(this)[u"ink"]));
    edit->setToolTip(uiText(&L::editNotes, "Edit notes"));
    connect(edit, &QToolButton::clicked, this, [self, a] {
        if (self) self->editNotes(a);
    });
    const QString notes = a.notes.value_or(QString());
    QWidget* shown = nullptr;
    if (!notes.trimmed().isEmpty()) {
        shown = new NoteText(notes);
    } else {
        auto* add = new QLabel(uiText(&L::addNotes, "Add notes"));
        QColor faded = hmColors(this)[u"ink"];
        faded.setAlphaF(0.6);
        add->setStyleSheet(QStringLiteral("color: %1;").arg(faded.name(QColor::HexArgb)));
        shown = add;
    }
    // The whole body opens the editor too, not only the pencil.
    auto* body = new TappableRow;
    body->setObjectName(QStringLiteral("accountNotesBody"));
    body->setCursor(Qt::PointingHandCursor);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    bodyLayout->addWidget(shown);
    connect(body, &TappableRow::clicked, this, [self, a] {
        if (self) self->editNotes(a);
    });
    SectionCardOptions options;
    options.title = uiText(&L::supplierNotes, "Notes");
    options.trailing = edit;
    return new SectionCard(options, body);
}

void AccountDetailScreen::loadTaxRates(const Account& a) {
    if (taxRatesRequested_ || a.taxExempt || !present(a.defaultTaxRateId)) return;
    const std::optional<QString> companyId = container_.read(currentCompanyIdProvider);
    if (!companyId) return;
    taxRatesRequested_ = true;
    auto repository = container_.read(taxRateRepositoryProvider());
    [](QPointer<AccountDetailScreen> self, std::shared_ptr<TaxRateRepository> repository,
       QString companyId) -> QCoro::Task<> {
        QList<TaxRate> rates;
        try {
            rates = co_await repository->getTaxRates(companyId);
        } catch (...) {
            co_return;
        }
        if (!self) co_return;
        self->taxRates_ = rates;
        self->render();
    }(QPointer<AccountDetailScreen>(this), repository, *companyId);
}

QWidget* AccountDetailScreen::additionalCard(const Account& a) {
    QList<QWidget*> rows;
    if (a.discountPercentage && *a.discountPercentage > 0)
        rows << infoRow(Glyph::tag, uiText(&L::defaultDiscountPercent, "Default discount (%)"),
                        accountDiscountText(*a.discountPercentage), {});
    if (present(a.paymentTerms))
        rows << infoRow(Glyph::accessTime, uiText(&L::paymentTerms, "Payment Terms"), *a.paymentTerms, {});
    QString tax = uiText(&L::taxRateByAccountState, "Automatic (account state)");
    if (a.taxExempt) {
        tax = uiText(&L::taxExempt, "Tax Exempt");
    } else if (present(a.defaultTaxRateId)) {
        tax = *a.defaultTaxRateId;
        for (const TaxRate& rate : taxRates_.value_or(QList<TaxRate>()))
            if (rate.id == *a.defaultTaxRateId)
                tax = QStringLiteral("%1 (%2%)").arg(rate.name, numberText(rate.taxPercentage));
    }
    rows << infoRow(kPercentIcon, uiText(&L::defaultTaxRate, "Default Tax Rate"), tax, {});
    rows << infoRow(Glyph::people, uiText(&L::linkedClients, "Linked Clients"),
                    QString::number(a.clientsCount), {});
    if (a.createdAt)
        rows << infoRow(Glyph::calendar, uiText(&L::createdAt, "Created at"), accountDateText(*a.createdAt),
                        {});
    if (a.updatedAt)
        rows << infoRow(kUpdate, uiText(&L::updatedAt, "Updated at"), accountDateText(*a.updatedAt), {});
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    const int columns = band_ >= 2 || (band_ == 0 && width() >= 632) ? 2 : 1;
    for (int i = 0; i < rows.size(); ++i) grid->addWidget(rows[i], i / columns, i % columns);
    SectionCardOptions options;
    options.title = uiText(&L::additionalInfo, "Additional Info");
    return new SectionCard(options, body);
}

QWidget* AccountDetailScreen::contactsSection() {
    const HmColors& colors = hmColors(this);
    QPointer<AccountDetailScreen> self(this);
    const QString accountId = accountId_;
    const auto open = [self, accountId](std::optional<Contact> contact) {
        if (!self) return;
        auto* dialog = new AccountContactDialog(self->container_, accountId, std::move(contact), {}, self);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    auto* add = new QToolButton;
    add->setAutoRaise(true);
    add->setIcon(glyphIcon(Glyph::add, 20, colors[u"primary"]));
    add->setToolTip(uiText(&L::addContact, "Add Contact"));
    connect(add, &QToolButton::clicked, this, [open] { open(std::nullopt); });
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto value = container_.read(accountContactsProvider(accountId_));
    if (value.isLoading() && !value.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    } else if (value.hasError() && !value.hasValue()) {
        layout->addWidget(new QLabel(uiText(&L::errorGeneric, "Error")));
        auto* retry = new QPushButton(uiText(&L::retry, "Retry"));
        retry->setFlat(true);
        connect(retry, &QPushButton::clicked, this,
                [this] { container_.invalidate(accountContactsProvider(accountId_)); });
        layout->addWidget(retry, 0, Qt::AlignLeft);
    } else if (value.value().isEmpty()) {
        auto* none = new QLabel(uiText(&L::noContactsFound, "No contacts found"));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(0, 16, 0, 16);
        none->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
        layout->addWidget(none);
    } else {
        for (const Contact& contact : value.value()) {
            auto* row = new QHBoxLayout;
            row->addWidget(new UserAvatar(QString(), contact.displayName(), 24), 0, Qt::AlignTop);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(0);
            auto* name = new QLabel(contact.displayName());
            name->setTextFormat(Qt::PlainText);
            texts->addWidget(name);
            QStringList subtitle;
            if (present(contact.title)) subtitle << *contact.title;
            if (contact.hasEmail()) subtitle << contact.email.value_or(QString());
            if (contact.hasPhone()) {
                for (const auto& number : {contact.cell, contact.phone, contact.phone2})
                    if (present(number)) {
                        subtitle << *number;
                        break;
                    }
            }
            for (const QString& line : subtitle) {
                auto* label = new QLabel(line);
                label->setTextFormat(Qt::PlainText);
                styleLabel(label, TextRole::bodySmall, colors[u"muted"]);
                texts->addWidget(label);
            }
            row->addLayout(texts, 1);
            auto* menuButton = new QToolButton;
            menuButton->setAutoRaise(true);
            menuButton->setIcon(glyphIcon(Glyph::moreHoriz, 18, colors[u"muted"]));
            connect(menuButton, &QToolButton::clicked, this, [self, menuButton, contact, open] {
                if (!self) return;
                auto* menu = new QMenu(self);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addAction(new AppPopupMenuItem(Glyph::edit, uiText(&L::edit, "Edit"),
                                                     QStringLiteral("edit"), menu));
                menu->addAction(AppPopupMenuItem::destructive(
                    Glyph::deleteOutline, uiText(&L::delete_, "Delete"), QStringLiteral("delete"), menu));
                connect(menu, &QMenu::triggered, self, [self, contact, open](QAction* action) {
                    if (!self) return;
                    if (action->data().toString() == u"edit")
                        open(contact);
                    else if (action->data().toString() == u"delete")
                        self->deleteContact(contact);
                });
                menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
            });
            row->addWidget(menuButton, 0, Qt::AlignTop);
            layout->addLayout(row);
        }
    }
    SectionCardOptions options;
    options.title = uiText(&L::contacts, "Contacts");
    options.icon = Glyph::contacts;
    options.trailing = add;
    return new SectionCard(options, body);
}

QWidget* AccountDetailScreen::projectsSection(const Account& a) {
    const HmColors& colors = hmColors(this);
    QPointer<AccountDetailScreen> self(this);
    auto* add = new QToolButton;
    add->setAutoRaise(true);
    add->setIcon(glyphIcon(Glyph::add, 20, colors[u"primary"]));
    add->setToolTip(uiText(&L::newProject, "New Job"));
    connect(add, &QToolButton::clicked, this, [self, a] {
        if (self) self->addProject(a);
    });
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto value = container_.read(projectsListProvider(ProjectsListKey{a.id, QString(), 200}));
    if (value.isLoading() && !value.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    } else if (value.hasError() && !value.hasValue()) {
        layout->addWidget(new QLabel(uiText(&L::errorGeneric, "Error")));
    } else if (value.value().isEmpty()) {
        auto* none = new QLabel(uiText(&L::noProjects, "No jobs"));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(0, 16, 0, 16);
        none->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
        layout->addWidget(none);
    } else {
        ProjectTexts texts;
        const AppLocalizations& l10n = uiTexts();
        texts.translateProjectType = [&l10n](const QString& name, bool isSystem) {
            return l10n.translateProjectType(name, isSystem);
        };
        for (const Project& project : value.value()) {
            auto* row = new QHBoxLayout;
            auto* folder = new QLabel;
            folder->setPixmap(glyphIcon(Glyph::folder, 20, colors[u"primary"]).pixmap(20, 20));
            row->addWidget(folder);
            if (present(project.code)) row->addWidget(new ProjectCodeBadge(*project.code));
            auto* title = new QPushButton(localizedTitle(project, texts).replace(u'&', QStringLiteral("&&")));
            title->setFlat(true);
            title->setCursor(Qt::PointingHandCursor);
            title->setStyleSheet(
                QStringLiteral("QPushButton { text-align: left; font-weight: 600; border: none; }"));
            const QString id = project.id;
            const AccountNavigation nav = nav_;
            connect(title, &QPushButton::clicked, this, [nav, id] {
                if (nav.push) nav.push(QStringLiteral("/projects/detail/") + id);
            });
            auto* titles = new QVBoxLayout;
            titles->setSpacing(0);
            titles->addWidget(title);
            if (project.client && !project.client->name.isEmpty()) {
                auto* client = new QLabel(project.client->name);
                client->setTextFormat(Qt::PlainText);
                client->setContentsMargins(6, 0, 0, 0);
                styleLabel(client, TextRole::labelSmall, colors[u"muted"]);
                titles->addWidget(client);
            }
            row->addLayout(titles, 1);
            if (present(project.stageLabel)) {
                static const QColor statusColors[] = {QColor(0xFF616161), QColor(0xFF1976D2),
                                                      QColor(0xFF388E3C), QColor(0xFFD32F2F)};
                const QColor color = statusColors[std::clamp(int(project.status), 0, 3)];
                QColor soft = color;
                soft.setAlphaF(0.15);
                row->addWidget(chip(*project.stageLabel, color, soft));
            }
            auto* chevron = new QLabel;
            chevron->setPixmap(glyphIcon(Glyph::chevronRight, 18, colors[u"muted"]).pixmap(18, 18));
            row->addWidget(chevron);
            layout->addLayout(row);
        }
    }
    SectionCardOptions options;
    options.title = uiText(&L::projects, "Jobs");
    options.icon = Glyph::folder;
    options.trailing = add;
    return new SectionCard(options, body);
}

}  // namespace hm
