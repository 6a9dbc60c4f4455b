#include "presentation/features/project_detail/project_header_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/phone_formatter.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/salesperson_chip.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString headerJoinedAddress(std::initializer_list<std::optional<QString>> parts) {
    QStringList kept;
    for (const auto& part : parts)
        if (part && !part->isEmpty()) kept << *part;
    return kept.join(QStringLiteral(", "));
}

QString headerJsonText(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return {};
    const Json& value = object.at(key);
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number()) return QString::fromStdString(value.dump());
    return {};
}

QToolButton* headerIconButton(char16_t icon, const QString& tooltip, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(glyphIcon(icon, 16, color));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A tinted contact chip: icon and label in the chip's colour, a copy button when it has a value to copy.
QWidget* projectContactChip(char16_t icon, const QString& label, const QColor& color,
                            std::function<void()> onTap, const QString& copyValue, QWidget* parent) {
    auto* chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("ProjectContactChip"));
    QColor tint = color;
    tint.setAlphaF(0.10);
    chip->setStyleSheet(QStringLiteral("QFrame#ProjectContactChip { background: %1; border-radius: 14px; }")
                            .arg(tint.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 4, 6, 4);
    row->setSpacing(6);
    auto* face = new QPushButton(glyphIcon(icon, 18, color), label, chip);
    face->setFlat(true);
    face->setProperty("hmVariant", QStringLiteral("text"));
    face->setCursor(Qt::PointingHandCursor);
    face->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none; text-align: left;"
                       " min-height: 0px; padding: 2px 4px; }")
            .arg(color.name()));
    QObject::connect(face, &QPushButton::clicked, chip, [onTap] {
        if (onTap) onTap();
    });
    row->addWidget(face);
    if (!copyValue.isEmpty()) {
        auto* copy = headerIconButton(Glyph::contentCopy, uiText(&L::copyToClipboard, "Copy to clipboard"),
                                      color, chip);
        QObject::connect(copy, &QToolButton::clicked, chip,
                         [chip, copyValue] { ClipboardHelper::copy(chip, copyValue); });
        row->addWidget(copy);
    }
    return chip;
}

void openContactLink(const QString& link) {
    contact_links::launchContactUri(QUrl(link));
}

}  // namespace

QList<SiteContactPhone> siteContactPhones(const Project& project) {
    QList<SiteContactPhone> phones;
    for (const JsonValue& entry : project.siteContacts) {
        const Json& contact = entry.get();
        if (!contact.is_object()) continue;
        const bool usePhone = contact.contains("phone") && !contact.at("phone").is_null();
        const QString number = headerJsonText(contact, usePhone ? "phone" : "number").trimmed();
        if (number.isEmpty()) continue;
        SiteContactPhone phone;
        phone.number = number;
        phone.name = headerJsonText(contact, "name").trimmed();
        phone.onActivity =
            !(contact.contains("show_on_activity") && contact.at("show_on_activity").is_boolean() &&
              !contact.at("show_on_activity").get<bool>());
        phones << phone;
    }
    return phones;
}

std::optional<QString> projectHeaderAddress(const Project& project) {
    if (project.address && !project.address->isEmpty())
        return headerJoinedAddress(
            {project.address, project.addressLine2, project.city, project.state, project.zipCode});
    if (project.client && project.client->address && !project.client->address->isEmpty()) {
        const Client& c = *project.client;
        return headerJoinedAddress({c.address, c.addressLine2, c.city, c.state, c.zipCode});
    }
    return std::nullopt;
}

QString googleDirectionsLink(const QString& address, std::optional<double> latitude,
                             std::optional<double> longitude) {
    const QString destination =
        latitude && longitude
            ? QString::number(*latitude, 'g', 12) + QLatin1Char(',') + QString::number(*longitude, 'g', 12)
            : QString::fromLatin1(QUrl::toPercentEncoding(address));
    return QStringLiteral("https://www.google.com/maps/dir/?api=1&destination=") + destination;
}

QString wazeDirectionsLink(const QString& address, std::optional<double> latitude,
                           std::optional<double> longitude) {
    if (latitude && longitude)
        return QStringLiteral("https://waze.com/ul?ll=") + QString::number(*latitude, 'g', 12) +
               QLatin1Char(',') + QString::number(*longitude, 'g', 12) + QStringLiteral("&navigate=yes");
    return QStringLiteral("https://waze.com/ul?q=") + QString::fromLatin1(QUrl::toPercentEncoding(address)) +
           QStringLiteral("&navigate=yes");
}

ProjectHeaderCard::ProjectHeaderCard(const ProjectCardContext& context, QWidget* parent)
    : QFrame(parent), context_(context) {
    setObjectName(QStringLiteral("ProjectHeaderCard"));
    setProperty("hmCard", true);
    setStyleSheet(
        QStringLiteral(
            "QFrame#ProjectHeaderCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(AppTheme::current().scheme.surface.name(),
                 AppTheme::current().scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(codeRow());
    column->addWidget(clientRow());
    column->addWidget(titleRow());
    if (QWidget* account = accountBlock()) column->addWidget(account);
    if (context_.project.clientId.isEmpty()) column->addWidget(linkClientLine());
    if (const auto address = projectHeaderAddress(context_.project)) column->addWidget(addressLine(*address));
}

QWidget* ProjectHeaderCard::codeRow() {
    const Project& project = context_.project;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QWidget(this);
    auto* wrap = new WrapLayout(row, 8, 4);
    wrap->setPacked(true);
    const ProjectActionScope scope = context_.scope;
    if (project.code) {
        const QString code = *project.code;
        auto* tag = new QPushButton(code, row);
        tag->setObjectName(QStringLiteral("ProjectCodeTag"));
        tag->setProperty("hmVariant", QStringLiteral("chip"));
        tag->setCursor(Qt::PointingHandCursor);
        tag->setStyleSheet(QStringLiteral("QPushButton { background: transparent; background: %1; color: %2; "
                                          "border: none; border-radius: 6px;"
                                          " padding: 4px 10px; font-weight: 600; }")
                               .arg(scheme.primary.name(), scheme.onPrimary.name()));
        connect(tag, &QPushButton::clicked, this, [scope, code] { project_actions::editCode(scope, code); });
        wrap->addWidget(tag);
        auto* copy =
            headerIconButton(Glyph::contentCopy, uiText(&L::copy, "Copy"), scheme.onSurfaceVariant, row);
        connect(copy, &QToolButton::clicked, this, [this, code] { ClipboardHelper::copy(this, code); });
        wrap->addWidget(copy);
    } else {
        auto* generate = new QPushButton(glyphIcon(Glyph::tag, 16, scheme.primary),
                                         uiText(&L::generateProjectCode, "Generate code"), row);
        generate->setObjectName(QStringLiteral("ProjectGenerateCode"));
        generate->setProperty("hmVariant", QStringLiteral("outlined"));
        generate->setCursor(Qt::PointingHandCursor);
        generate->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; "
                                               "border-radius: 14px; padding: 4px 10px; }")
                                    .arg(scheme.outline.name()));
        connect(generate, &QPushButton::clicked, this, [scope] { project_actions::generateCode(scope); });
        wrap->addWidget(generate);
    }
    if (project.salesperson) wrap->addWidget(new SalespersonChip(project.salesperson->name, row));
    return row;
}

QWidget* ProjectHeaderCard::clientRow() {
    const Project& project = context_.project;
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    const QString avatarName =
        project.client ? project.client->name : localizedTitle(project, projectTexts());
    line->addWidget(new UserAvatar(project.client ? project.client->avatarUrl.value_or(QString()) : QString(),
                                   avatarName, 20, row),
                    0, Qt::AlignTop);
    if (!project.client) {
        line->addStretch(1);
        return row;
    }
    const Client& client = *project.client;
    auto* details = new QVBoxLayout;
    details->setSpacing(6);
    auto* name = new QPushButton(client.name, row);
    name->setObjectName(QStringLiteral("ProjectClientName"));
    name->setFlat(true);
    name->setProperty("hmVariant", QStringLiteral("text"));
    name->setCursor(Qt::PointingHandCursor);
    name->setIcon(glyphIcon(Glyph::openInNew, 14, AppTheme::current().scheme.onSurfaceVariant));
    name->setLayoutDirection(Qt::RightToLeft);
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    name->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; font-weight: 600; font-size: "
                       "15px; text-align: right; }"));
    const ProjectDetailHooks hooks = context_.scope.hooks;
    const QString clientId = project.clientId;
    connect(name, &QPushButton::clicked, this, [hooks, clientId] {
        if (hooks.push) hooks.push(QStringLiteral("/clients/detail/") + clientId);
    });
    details->addWidget(name, 0, Qt::AlignAbsolute | Qt::AlignLeft);
    auto* chips = new QWidget(row);
    auto* wrap = new WrapLayout(chips, 6, 6);
    wrap->setPacked(true);
    const QString phone = client.phone.value_or(QString());
    if (!phone.isEmpty()) {
        const QString formatted = PhoneFormatter::format(phone);
        wrap->addWidget(projectContactChip(
            Glyph::phone, formatted, QColor(0xFF2B7A48),
            [phone] { openContactLink(contact_links::buildTelUri(phone)); }, formatted, chips));
    }
    if (client.email && !client.email->isEmpty()) {
        const QString email = *client.email;
        const QString projectId = context_.project.id;
        const QString clientId = context_.project.clientId;
        const QPointer<QWidget> view(this);
        wrap->addWidget(projectContactChip(
            Glyph::emailOutline, email, QColor(0xFF1E5DA3),
            [view, hooks, email, projectId, clientId] {
                if (!view) return;
                if (hooks.emailActions)
                    hooks.emailActions(view, email, projectId, clientId);
                else
                    openContactLink(contact_links::buildMailtoUri(email));
            },
            email, chips));
    }
    if (!phone.isEmpty()) {
        wrap->addWidget(projectContactChip(
            ProjectGlyph::whatsapp, QStringLiteral("WhatsApp"), QColor(0xFF25D366),
            [phone] {
                QString digits;
                for (QChar ch : phone)
                    if (ch.isDigit() || ch == u'+') digits += ch;
                openContactLink(QStringLiteral("https://wa.me/") + digits);
            },
            {}, chips));
    }
    for (const SiteContactPhone& contact : siteContactPhones(project)) {
        if (!phone.isEmpty() && contact.onActivity) continue;
        const QString formatted = PhoneFormatter::format(contact.number);
        const QString label =
            contact.name.isEmpty() ? formatted : contact.name + QStringLiteral(": ") + formatted;
        const QString number = contact.number;
        wrap->addWidget(projectContactChip(
            ProjectGlyph::phoneInTalk, label, QColor(0xFF2B7A48),
            [number] { openContactLink(contact_links::buildTelUri(number)); }, formatted, chips));
    }
    details->addWidget(chips);
    line->addLayout(details, 1);
    return row;
}

QWidget* ProjectHeaderCard::titleRow() {
    const Project& project = context_.project;
    auto* row = new QWidget(this);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QString shown = localizedTitle(project, projectTexts());
    auto* title = new QPushButton(shown, row);
    title->setObjectName(QStringLiteral("ProjectHeaderTitle"));
    title->setFlat(true);
    title->setProperty("hmVariant", QStringLiteral("text"));
    title->setCursor(Qt::PointingHandCursor);
    title->setIcon(glyphIcon(Glyph::edit, 16, AppTheme::current().scheme.onSurfaceVariant));
    title->setLayoutDirection(Qt::RightToLeft);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    title->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; font-size: 20px; font-weight: "
                       "700; text-align: right; }"));
    const ProjectActionScope scope = context_.scope;
    const QString current = project.title.value_or(QString());
    connect(title, &QPushButton::clicked, this,
            [scope, current, shown] { project_actions::rename(scope, current, shown); });
    column->addWidget(title, 0, Qt::AlignAbsolute | Qt::AlignLeft);

    const ProjectPriority priority = project.priority;
    const QColor priorityTone = QColor::fromRgba(priorityColor(priority));
    auto* pick =
        new QPushButton(glyphIcon(Glyph::flag, 16, priorityTone), projectPriorityText(priority), row);
    pick->setObjectName(QStringLiteral("ProjectPriorityChip"));
    pick->setCursor(Qt::PointingHandCursor);
    QColor priorityFill = priorityTone;
    priorityFill.setAlphaF(0.12);
    pick->setStyleSheet(
        QStringLiteral("QPushButton#ProjectPriorityChip { background: %1; color: %2; border: 1px solid %2;"
                       " border-radius: 12px; padding: 3px 10px; min-height: 0px; font-weight: 600; }")
            .arg(priorityFill.name(QColor::HexArgb), priorityTone.name()));
    connect(pick, &QPushButton::clicked, this, [this, pick, scope, priority] {
        QMenu menu(pick);
        menu.setTitle(uiText(&L::priority, "Priority"));
        for (ProjectPriority option : {ProjectPriority::low, ProjectPriority::medium, ProjectPriority::high,
                                       ProjectPriority::urgent}) {
            QAction* action =
                menu.addAction(glyphIcon(Glyph::flag, 18, QColor::fromRgba(priorityColor(option))),
                               projectPriorityText(option));
            action->setCheckable(true);
            action->setChecked(option == priority);
            action->setData(static_cast<int>(option));
        }
        QAction* chosen = menu.exec(pick->mapToGlobal(QPoint(0, pick->height())));
        if (chosen)
            project_actions::setPriority(scope, priority,
                                         static_cast<ProjectPriority>(chosen->data().toInt()));
    });
    column->addWidget(pick, 0, Qt::AlignLeft);
    return row;
}

QWidget* ProjectHeaderCard::accountBlock() {
    const Project& project = context_.project;
    QString accountId;
    QString accountName;
    if (project.client && project.client->account && project.client->account->isObject()) {
        accountId = headerJsonText(project.client->account->get(), "id");
        accountName = headerJsonText(project.client->account->get(), "name");
    }
    if (accountId.isEmpty())
        accountId = project.accountId.value_or(project.billToAccountId.value_or(QString()));
    if (accountName.isEmpty())
        accountName = project.accountName.value_or(project.billToAccountName.value_or(QString()));
    if (accountName.isEmpty()) return nullptr;
    if (project.client && accountId.isEmpty()) return nullptr;

    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* line = new QPushButton(glyphIcon(Glyph::business, 18, AppTheme::current().scheme.onSurfaceVariant),
                                 uiText(&L::account, "Account") + QStringLiteral(": ") + accountName, block);
    line->setObjectName(QStringLiteral("ProjectAccountLine"));
    line->setFlat(true);
    line->setProperty("hmVariant", QStringLiteral("text"));
    line->setCursor(Qt::PointingHandCursor);
    line->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; text-align: left; }"));
    const ProjectDetailHooks hooks = context_.scope.hooks;
    connect(line, &QPushButton::clicked, this, [hooks, accountId] {
        if (!accountId.isEmpty() && hooks.push) hooks.push(QStringLiteral("/accounts/detail/") + accountId);
    });
    column->addWidget(line, 0, Qt::AlignLeft);
    if (!project.client) return block;

    auto* selector = new QWidget(block);
    selector->setObjectName(QStringLiteral("ProjectBillToSelector"));
    auto* row = new QHBoxLayout(selector);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* label = new QLabel(uiText(&L::elementBillTo, "Bill To") + QLatin1Char(':'), selector);
    styleLabel(label, TextRole::labelMedium, AppTheme::current().scheme.onSurfaceVariant);
    row->addWidget(label);
    auto* toClient = new QRadioButton(project.client->name, selector);
    auto* toAccount = new QRadioButton(accountName, selector);
    const bool billAccount = project.billToType == u"account";
    toClient->setChecked(!billAccount);
    toAccount->setChecked(billAccount);
    row->addWidget(toClient);
    row->addWidget(toAccount);
    row->addStretch(1);
    const ProjectActionScope scope = context_.scope;
    const Project copy = project;
    connect(toAccount, &QRadioButton::clicked, this, [scope, copy, accountId] {
        project_actions::updateBillTo(scope, copy, QStringLiteral("account"), accountId);
    });
    connect(toClient, &QRadioButton::clicked, this, [scope, copy] {
        project_actions::updateBillTo(scope, copy, QStringLiteral("client"), std::nullopt);
    });
    column->addWidget(selector);
    return block;
}

QWidget* ProjectHeaderCard::linkClientLine() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* line = new QPushButton(glyphIcon(Glyph::personAdd, 20, scheme.primary),
                                 uiText(&L::noClientYet, "No client yet") + QStringLiteral(" · ") +
                                     uiText(&L::linkClient, "Link a client"),
                                 this);
    line->setObjectName(QStringLiteral("ProjectLinkClient"));
    line->setProperty("hmVariant", QStringLiteral("outlined"));
    line->setCursor(Qt::PointingHandCursor);
    line->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; "
                                       "border-radius: 10px; padding: 8px 12px;"
                                       " text-align: left; color: %2; }")
                            .arg(scheme.outlineVariant.name(), scheme.primary.name()));
    // Linking a client happens in the job's form, which holds the client picker with quick creation.
    const ProjectActionScope scope = context_.scope;
    const QString id = context_.project.id;
    connect(line, &QPushButton::clicked, this, [scope, id] {
        if (scope.hooks.pushThen)
            scope.hooks.pushThen(QStringLiteral("/projects/edit/") + id,
                                 [scope] { project_actions::refreshData(scope); });
    });
    return line;
}

QWidget* ProjectHeaderCard::addressLine(const QString& address) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* pin = new QLabel(row);
    pin->setPixmap(glyphIcon(Glyph::locationOn, 18, scheme.primary).pixmap(18, 18));
    line->addWidget(pin);
    auto* text = new QPushButton(address, row);
    text->setObjectName(QStringLiteral("ProjectAddress"));
    text->setFlat(true);
    text->setProperty("hmVariant", QStringLiteral("text"));
    text->setCursor(Qt::PointingHandCursor);
    text->setStyleSheet(
        QStringLiteral(
            "QPushButton { border: none; text-decoration: underline; color: %1; text-align: left; }")
            .arg(scheme.primary.name()));
    connect(text, &QPushButton::clicked, this, [this, address] { showDirections(address); });
    line->addWidget(text, 1);
    auto* copy = headerIconButton(Glyph::contentCopy, uiText(&L::copy, "Copy"), scheme.onSurfaceVariant, row);
    connect(copy, &QToolButton::clicked, this, [this, address] { ClipboardHelper::copy(this, address); });
    line->addWidget(copy);
    auto* directions = headerIconButton(ProjectGlyph::directions, uiText(&L::getDirections, "Get Directions"),
                                        scheme.primary, row);
    connect(directions, &QToolButton::clicked, this, [this, address] { showDirections(address); });
    line->addWidget(directions);
    return row;
}

void ProjectHeaderCard::showDirections(const QString& address) {
    const Project& project = context_.project;
    std::optional<double> latitude = project.latitude;
    std::optional<double> longitude = project.longitude;
    if (!(latitude && longitude) && project.client && project.client->latitude && project.client->longitude) {
        latitude = project.client->latitude;
        longitude = project.client->longitude;
    }
    QMenu menu(this);
    menu.setTitle(uiText(&L::getDirections, "Get Directions"));
    QAction* google =
        menu.addAction(glyphIcon(ProjectGlyph::directions, 18, AppTheme::current().scheme.primary),
                       uiText(&L::openInGoogleMaps, "Open in Google Maps"));
    QAction* waze = menu.addAction(glyphIcon(Glyph::locationOn, 18, AppTheme::current().scheme.primary),
                                   uiText(&L::openInWaze, "Open in Waze"));
    QAction* chosen = menu.exec(QCursor::pos());
    // Only web links leave the application from here; the launcher refuses every other scheme.
    if (chosen == google)
        contact_links::launchWebUri(QUrl(googleDirectionsLink(address, latitude, longitude)));
    else if (chosen == waze)
        contact_links::launchWebUri(QUrl(wazeDirectionsLink(address, latitude, longitude)));
}

QWidget* buildProjectDimensionsCard(const Project& project, state::ProviderContainer& container,
                                    QWidget* parent) {
    const auto settings = container.read(userSettingsProvider);
    const bool metric = settings.valueOrNull() && settings.valueOrNull()->measurementUnit == u"metric";
    const QString unit = metric ? QStringLiteral("cm") : QStringLiteral("in");
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("ProjectDimensionsCard"));
    card->setStyleSheet(
        QStringLiteral(
            "QFrame#ProjectDimensionsCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(AppTheme::current().scheme.surface.name(),
                 AppTheme::current().scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    auto* title = new QLabel(uiText(&L::dimensions, "Dimensions"), card);
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    const std::pair<QString, std::optional<double>> items[] = {
        {uiText(&L::length, "Length"), project.lengthCm},
        {uiText(&L::width, "Width"), project.widthCm},
        {uiText(&L::height, "Height"), project.heightCm},
        {uiText(&L::thickness, "Thickness"), project.thicknessCm}};
    for (const auto& [label, value] : items) {
        if (!value) continue;
        auto* item = new QVBoxLayout;
        auto* caption = new QLabel(label, card);
        styleLabel(caption, TextRole::labelSmall, AppTheme::current().scheme.onSurfaceVariant);
        auto* number = new QLabel(QString::number(*value) + QLatin1Char(' ') + unit, card);
        number->setObjectName(QStringLiteral("ProjectDimensionValue"));
        styleLabel(number, TextRole::bodyMedium, {}, QFont::Bold);
        item->addWidget(caption);
        item->addWidget(number);
        row->addLayout(item, 1);
    }
    column->addLayout(row);
    return card;
}

}  // namespace hm
