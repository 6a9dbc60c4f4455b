#include "presentation/features/client_sections/client_addresses_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "core/network/transport_error.h"
#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/models/project/project.h"
#include "data/repositories/address_repository.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/address_form_dialog.h"
#include "presentation/features/client_sections/address_type.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kMaxJobSites = 4;

QString nonEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// The readable value of an answer body's key: a text as it is, anything else as JSON.
std::optional<QString> bodyValue(const Json& body, const char* key) {
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

}  // namespace

QList<JobSiteAddress> jobSiteAddresses(const QList<Project>& projects) {
    QList<JobSiteAddress> result;
    QSet<QString> seen;
    for (const Project& project : projects) {
        QString text = nonEmpty(project.formattedAddress).trimmed();
        if (text.isEmpty()) text = nonEmpty(project.address).trimmed();
        if (text.isEmpty()) continue;
        const QString key = text.toLower();
        if (seen.contains(key)) continue;
        seen.insert(key);
        result.append(JobSiteAddress{text, nonEmpty(project.code), project.id});
        if (result.size() == kMaxJobSites) break;
    }
    return result;
}

QString addressListFailureDetail(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const TransportError& error) {
        // Without an answer there is no status to show; the transport's own words stand alone.
        QString detail;
        std::optional<QString> text;
        if (const std::optional<HttpResponse>& response = error.response()) {
            detail = QStringLiteral("[%1] ").arg(response->statusCode);
            text = bodyValue(response->data, "error");
            if (!text) text = bodyValue(response->data, "message");
        }
        if (!text) text = error.message().isEmpty() ? QString::fromUtf8(error.what()) : error.message();
        return detail + *text;
    } catch (...) {
    }
    return state::errorMessageOf(failure);
}

ClientAddressesSection::ClientAddressesSection(state::ProviderContainer& container, qint64 clientId,
                                               QWidget* parent, AddressLookup lookup)
    : QWidget(parent)
    , container_(container)
    , clientId_(QString::number(clientId))
    , lookup_(std::move(lookup)) {
    setObjectName(QStringLiteral("ClientAddressesSection"));
    auto* content = new QWidget(this);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(8);
    SectionCardOptions options;
    options.title = uiText(&AppLocalizations::addresses, "Addresses");
    options.icon = Glyph::locationOn;
    options.trailing = headerIconButton(
        Glyph::add, uiText(&AppLocalizations::addAddress, "Add Address"), [this] { openForm(std::nullopt); },
        this);
    options.trailing->setObjectName(QStringLiteral("AddAddressButton"));
    auto* card = new SectionCard(options, content, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, clientAddressesProvider()(clientId_), [this](const auto&) { render(); });
    watcher->watch(
        container_, projectsListProvider(ProjectsListKey{QString(), clientId_, 0}),
        [this](const auto&) { render(); }, false);
}

void ClientAddressesSection::reload() {
    container_.invalidate(clientAddressesProvider()(clientId_));
}

void ClientAddressesSection::render() {
    clearLayoutLater(body_);
    QWidget* content = body_->parentWidget();
    const auto addresses = container_.read(clientAddressesProvider()(clientId_));
    if (addresses.isLoading() && !addresses.hasValue()) {
        body_->addWidget(centeredLoader(content));
        return;
    }
    if (addresses.hasError() && !addresses.hasValue()) {
        auto* text = new QLabel(uiText(&AppLocalizations::errorGeneric, "Error") + QStringLiteral(": ") +
                                    addressListFailureDetail(addresses.error()),
                                content);
        text->setObjectName(QStringLiteral("AddressesError"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        styleLabel(text, TextRole::bodyMedium, AppTheme::current().scheme.error);
        body_->addWidget(text);
        body_->addWidget(textButton(
                             uiText(&AppLocalizations::retry, "Retry"), [this] { reload(); }, content),
                         0, Qt::AlignHCenter);
        return;
    }
    const QList<Address> saved = addresses.valueOrNull() ? *addresses.valueOrNull() : QList<Address>();
    // Job sites count only once the jobs have loaded; until then (or when they fail) there are none.
    QList<JobSiteAddress> sites;
    const auto projects = container_.read(projectsListProvider(ProjectsListKey{QString(), clientId_, 0}));
    if (const QList<Project>* list = projects.valueOrNull()) sites = jobSiteAddresses(*list);

    if (saved.isEmpty() && sites.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = SectionGlyph::locationOff;
        empty.iconSize = 48;
        empty.title = uiText(&AppLocalizations::noAddressesYet, "No addresses yet");
        empty.message =
            uiText(&AppLocalizations::addFirstAddress, "Add shipping, billing, or job site addresses.");
        empty.actionLabel = uiText(&AppLocalizations::addAddress, "Add Address");
        empty.actionIcon = Glyph::add;
        empty.onAction = [this] { openForm(std::nullopt); };
        body_->addWidget(new EmptyState(empty, content));
        return;
    }
    for (const Address& address : saved) body_->addWidget(tile(address));
    if (!sites.isEmpty()) {
        auto* heading =
            new QLabel(uiText(&AppLocalizations::jobSiteAddress, "Job Site Address").toUpper(), content);
        heading->setObjectName(QStringLiteral("JobSitesHeading"));
        styleLabel(heading, TextRole::labelSmall, AppTheme::current().scheme.onSurfaceVariant,
                   QFont::DemiBold);
        QFont font = heading->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        heading->setFont(font);
        body_->addSpacing(saved.isEmpty() ? 0 : 8);
        body_->addWidget(heading);
        for (const JobSiteAddress& site : sites) body_->addWidget(jobSiteRow(site));
    }
}

QWidget* ClientAddressesSection::tile(const Address& address) {
    const ThemeData& theme = AppTheme::current();
    auto* frame = new ClickableFrame([this, address] { openForm(address); }, body_->parentWidget());
    frame->setObjectName(QStringLiteral("AddressTile"));
    frame->setStyleSheet(QStringLiteral("#AddressTile { background: %1; border-radius: %2px; }")
                             .arg(theme.scheme.surfaceContainerLow.name())
                             .arg(int(12 * theme.radius.scale)));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 10, 4, 10);
    row->setSpacing(12);
    row->addWidget(glyphLabel(addressTypeIcon(address.type), 22, theme.scheme.primary, frame), 0,
                   Qt::AlignTop);

    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(6);
    const QString title =
        address.label && !address.label->isEmpty() ? *address.label : addressTypeLabel(address.type);
    auto* titleLabel = new QLabel(title, frame);
    styleLabel(titleLabel, TextRole::titleSmall, {}, QFont::DemiBold);
    titleLine->addWidget(titleLabel);
    if (address.isPrimary) {
        titleLine->addWidget(
            new StatusBadge(StatusBadgeOptions{.label = uiText(&AppLocalizations::primaryCalendar, "Primary"),
                                               .variant = BadgeVariant::info,
                                               .size = BadgeSize::small,
                                               .uppercase = true},
                            frame));
    }
    if (address.isBilling) {
        titleLine->addWidget(
            new StatusBadge(StatusBadgeOptions{.label = uiText(&AppLocalizations::billing, "Billing"),
                                               .variant = BadgeVariant::neutral,
                                               .size = BadgeSize::small,
                                               .uppercase = true},
                            frame));
    }
    titleLine->addStretch(1);
    column->addLayout(titleLine);
    auto* line = new QLabel(address.displayAddress(), frame);
    line->setWordWrap(true);
    styleLabel(line, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
    column->addWidget(line);
    const QString contactName = nonEmpty(address.contactName);
    if (!contactName.isEmpty()) {
        // A phone without a name has nobody to ask for, so it is not shown.
        auto* contact = new QHBoxLayout();
        contact->setSpacing(4);
        contact->addWidget(glyphLabel(Glyph::personOutline, 14, theme.scheme.onSurfaceVariant, frame));
        auto* name = new QLabel(contactName, frame);
        styleLabel(name, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        contact->addWidget(name);
        const QString phone = nonEmpty(address.contactPhone);
        if (!phone.isEmpty()) {
            contact->addSpacing(8);
            contact->addWidget(glyphLabel(Glyph::phone, 14, theme.scheme.onSurfaceVariant, frame));
            auto* phoneLabel = new QLabel(phone, frame);
            styleLabel(phoneLabel, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
            contact->addWidget(phoneLabel);
        }
        contact->addStretch(1);
        column->addLayout(contact);
    }
    row->addLayout(column, 1);
    row->addWidget(
        recordMenuButton([address] { return menuFor(address); },
                         [this, address](const QString& key) { onMenuAction(key, address); }, frame),
        0, Qt::AlignTop);
    return frame;
}

QWidget* ClientAddressesSection::jobSiteRow(const JobSiteAddress& entry) {
    const ThemeData& theme = AppTheme::current();
    const QString projectId = entry.projectId;
    auto* frame = new ClickableFrame(
        [projectId] { navigateFromShell(QStringLiteral("/projects/detail/") + projectId, true); },
        body_->parentWidget());
    frame->setObjectName(QStringLiteral("JobSiteRow"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(10);
    row->addWidget(glyphLabel(Glyph::locationOn, 18, theme.scheme.onSurfaceVariant, frame));
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    auto* title = new QLabel(entry.address, frame);
    styleLabel(title, TextRole::bodyMedium);
    column->addWidget(title);
    if (!entry.label.isEmpty()) {
        auto* subtitle = new QLabel(entry.label, frame);
        styleLabel(subtitle, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        column->addWidget(subtitle);
    }
    row->addLayout(column, 1);
    return frame;
}

QList<RecordMenuEntry> ClientAddressesSection::menuFor(const Address& address) {
    QList<RecordMenuEntry> entries;
    entries.append({QStringLiteral("edit"), Glyph::edit, uiText(&AppLocalizations::edit, "Edit")});
    if (!address.isPrimary)
        entries.append({QStringLiteral("set_primary"), SectionGlyph::star,
                        uiText(&AppLocalizations::setPrimary, "Set as Primary")});
    if (!address.isBilling)
        entries.append({QStringLiteral("set_billing"), Glyph::receipt,
                        uiText(&AppLocalizations::setAsBilling, "Set as Billing")});
    entries.append(
        {QStringLiteral("delete"), Glyph::deleteOutline, uiText(&AppLocalizations::delete_, "Delete"), true});
    return entries;
}

void ClientAddressesSection::onMenuAction(const QString& key, const Address& address) {
    if (key == u"edit")
        openForm(address);
    else if (key == u"set_primary")
        setPrimary(address);
    else if (key == u"set_billing")
        setBilling(address);
    else if (key == u"delete")
        confirmDelete(address);
}

void ClientAddressesSection::openForm(const std::optional<Address>& address) {
    AddressFormDialog::open(container_, clientId_, address, this, lookup_);
}

QCoro::Task<> ClientAddressesSection::setPrimary(Address address) {
    return markAddress(std::move(address), false);
}

QCoro::Task<> ClientAddressesSection::setBilling(Address address) {
    return markAddress(std::move(address), true);
}

QCoro::Task<> ClientAddressesSection::markAddress(Address address, bool billing) {
    QPointer<ClientAddressesSection> self(this);
    state::ProviderContainer& container = container_;
    const QString clientId = clientId_;
    const std::shared_ptr<AddressRepository> repository = container.read(addressRepositoryProvider());
    std::exception_ptr failure;
    try {
        if (billing) {
            co_await repository->setBillingAddress(address.id);
        } else {
            co_await repository->setPrimaryAddress(address.id);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) container.invalidate(clientAddressesProvider()(clientId));
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(self, state::errorMessageOf(failure));
    } else {
        SnackBarHelper::showSuccess(
            self, uiText(&AppLocalizations::addressUpdated, "Address updated successfully!"));
    }
}

QCoro::Task<> ClientAddressesSection::confirmDelete(Address address) {
    QPointer<ClientAddressesSection> self(this);
    const QString title = uiText(&AppLocalizations::deleteAddress, "Delete Address");
    const QString message =
        uiText(&AppLocalizations::confirmDeleteAddress, "Are you sure you want to delete this address?");
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(this, title, message);
    if (answer != true || !self) co_return;
    state::ProviderContainer& container = container_;
    const QString clientId = clientId_;
    const std::shared_ptr<AddressRepository> repository = container.read(addressRepositoryProvider());
    std::exception_ptr failure;
    try {
        co_await repository->deleteAddress(address.id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) container.invalidate(clientAddressesProvider()(clientId));
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(self, state::errorMessageOf(failure));
    } else {
        SnackBarHelper::showSuccess(
            self, uiText(&AppLocalizations::addressDeleted, "Address deleted successfully!"));
    }
}

}  // namespace hm
