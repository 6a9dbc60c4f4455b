// The cards of the job form.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/enum_table.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/account_contacts_state.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/service/facilities_state.h"
#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/selectors/bill_to_selector_field.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_files/project_files_section.h"
#include "presentation/features/project_form/account_contacts_picker.h"
#include "presentation/features/project_form/project_form_screen.h"
#include "presentation/shared/state/workflow_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr char16_t kStarGlyph = 0xe838;
constexpr char16_t kWarehouseGlyph = 0xebb8;

QFrame* card(QList<QWidget*> children, const QString& title = {}, QWidget* trailing = nullptr) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ProjectFormCard"));
    frame->setStyleSheet(
        QStringLiteral("#ProjectFormCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(scheme.surfaceContainerLow.name(), scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    if (!title.isEmpty()) {
        auto* header = new QHBoxLayout;
        header->addWidget(new DividerSectionHeader(title), 1);
        if (trailing) header->addWidget(trailing);
        column->addLayout(header);
    }
    for (QWidget* child : children)
        if (child) column->addWidget(child);
    return frame;
}

QWidget* row(QList<QWidget*> children, QList<int> stretches, int spacing = 12) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(spacing);
    for (int i = 0; i < children.size(); ++i)
        if (children[i]) line->addWidget(children[i], stretches.value(i, 1), Qt::AlignTop);
    return box;
}

QWidget* column(QList<QWidget*> children, int spacing = 16) {
    auto* box = new QWidget;
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(spacing);
    for (QWidget* child : children)
        if (child) lines->addWidget(child);
    lines->addStretch(1);
    return box;
}

QLabel* small(const QString& text, const QColor& color) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodySmall, color);
    return label;
}

QWidget* detailRow(char16_t glyph, const QString& text) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 2);
    line->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(glyph, 14, scheme.outline).pixmap(14, 14));
    line->addWidget(icon);
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::bodySmall, scheme.outline);
    line->addWidget(label, 1);
    return box;
}

QString decimalText(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QStringList commissionChips(const Client& client) {
    QStringList chips;
    if (client.commissionType)
        chips << uiText(&L::commissionType, "Commission Type") + QStringLiteral(": ") +
                     (enumJsonText(*client.commissionType) == u"deductive" ? QStringLiteral("Deductive")
                                                                           : QStringLiteral("Inclusive"));
    if (client.commissionRateType) {
        const QString kind = enumJsonText(*client.commissionRateType);
        chips << uiText(&L::commissionRateType, "Rate Type") + QStringLiteral(": ") +
                     (kind == u"fixed"  ? QStringLiteral("Fixed")
                      : kind == u"both" ? QStringLiteral("Both")
                                        : QStringLiteral("Percentage"));
    }
    if (client.commissionPercentage.value_or(0) > 0)
        chips << decimalText(*client.commissionPercentage, 1) + QLatin1Char('%');
    if (client.commissionFixedAmount.value_or(0) > 0)
        chips << QStringLiteral("$") + decimalText(*client.commissionFixedAmount, 2);
    return chips;
}

QWidget* commissionSummary(const Client& client) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* label = small(commissionChips(client).join(QStringLiteral("  ·  ")), scheme.onSurface);
    if (!client.commissionNotes || client.commissionNotes->isEmpty()) return label;
    auto* notes = small(*client.commissionNotes, scheme.outline);
    notes->setStyleSheet(notes->styleSheet() + QStringLiteral(" font-style: italic;"));
    return column({label, notes}, 4);
}

}  // namespace

void ProjectFormScreen::rebuild() {
    clearLayoutLater(cardsLayout_);
    clientSelector_ = nullptr;
    title_ = description_ = notes_ = code_ = purchaseOrder_ = line2_ = city_ = state_ = zip_ = nullptr;
    street_ = nullptr;
    cardsLayout_->addWidget(clientCard());
    cardsLayout_->addWidget(typesCard());
    if (wide_) {
        QWidget* left = column({descriptionCard(true), detailsCard()});
        QWidget* right = column({priorityDeadlineCard(), addressCard(true), siteContactsCard()});
        cardsLayout_->addWidget(row({left, right}, {1, 1}, 16));
    } else {
        for (QWidget* next : {descriptionCard(false), priorityDeadlineCard(), addressCard(false),
                              siteContactsCard(), detailsCard()})
            cardsLayout_->addWidget(next);
    }
    cardsLayout_->addWidget(filesCard());
    cardsLayout_->addStretch(1);
}

// ---- client, account and bill-to

QWidget* ProjectFormScreen::clientCard() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const state::AsyncValue<CrmWorkflowSettings> workflow = container_.read(crmWorkflowSettingsProvider);
    const bool accountFirst = workflow.valueOrNull() && workflow.valueOrNull()->accountFirstProjects;
    ClientSelectorOptions options;
    options.selectedClientId = values_.selectedClientId;
    if (values_.selectedClient) options.selectedClientName = values_.selectedClient->name;
    if (!values_.selectedClientId && values_.selectedAccount) {
        options.selectedAccountId = values_.selectedAccount->id;
        options.selectedAccountName = values_.selectedAccount->name;
    }
    options.label = uiText(&L::clientAccount, "Client / Account");
    options.isRequired = !clientOptional();
    options.includeAccounts = accountFirst;
    options.onChanged = [this](const std::optional<ClientChoice>& choice) {
        if (!choice) {
            selectClient(std::nullopt);
            return;
        }
        const QString id = choice->id;
        [](QPointer<ProjectFormScreen> self, std::shared_ptr<CrmRepository> repository,
           QString id) -> QCoro::Task<void> {
            try {
                const Client client = co_await repository->getClient(id);
                if (self) self->selectClient(client);
            } catch (const std::exception& error) {
                if (self) SnackBarHelper::showError(self, QString::fromUtf8(error.what()));
            }
        }(QPointer<ProjectFormScreen>(this), container_.read(crmRepositoryProvider()), id);
    };
    options.onAccountSelected = [this](const AccountChoice& choice) {
        [](QPointer<ProjectFormScreen> self, std::shared_ptr<CrmRepository> repository,
           QString id) -> QCoro::Task<void> {
            try {
                const Account account = co_await repository->getAccount(id);
                if (self) self->selectAccount(account);
            } catch (const std::exception& error) {
                if (self) SnackBarHelper::showError(self, QString::fromUtf8(error.what()));
            }
        }(QPointer<ProjectFormScreen>(this), container_.read(crmRepositoryProvider()), choice.id);
    };
    clientSelector_ = new ClientSelectorField(options, clientSelectorSource(container_));
    const bool ownerless = clientOptional() && !values_.selectedClientId;
    QLabel* helper = small(
        ownerless
            ? uiText(&L::projectBelongsToAccountHelper, "No contact: this job belongs to the account itself")
            : uiText(&L::projectClientHelper, "Client or account responsible for this job"),
        scheme.onSurfaceVariant);
    QWidget* billTo = nullptr;
    if (values_.selectedClient && values_.selectedClient->accountId &&
        !values_.selectedClient->accountId->isEmpty()) {
        BillToSelectorOptions bill;
        bill.billToType = values_.billToType;
        bill.clientName = values_.selectedClient->name;
        bill.accountName =
            values_.selectedClient->accountName
                ? values_.selectedClient->accountName
                : (values_.selectedAccount ? std::optional<QString>(values_.selectedAccount->name)
                                           : std::nullopt);
        bill.onChanged = [this](const QString& type) { setBillToType(type); };
        billTo = new BillToSelectorField(bill);
    }
    return card({clientSelector_, helper, accountInfoCard(), billTo, commissionBanner()});
}

QWidget* ProjectFormScreen::accountInfoCard() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const Client* linked = values_.selectedClient && values_.selectedClient->accountId &&
                                   !values_.selectedClient->accountId->isEmpty()
                               ? &*values_.selectedClient
                               : nullptr;
    const Account* account = values_.selectedAccount ? &*values_.selectedAccount : nullptr;
    if (!linked && !account) return nullptr;
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("AccountInfoCard"));
    QColor fill = scheme.primaryContainer.isValid() ? scheme.primaryContainer : scheme.primary;
    fill.setAlphaF(0.3f);
    box->setStyleSheet(
        QStringLiteral("#AccountInfoCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(fill.name(QColor::HexArgb), scheme.primary.name()));
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(12, 10, 12, 10);
    lines->setSpacing(4);
    const QString name = linked && linked->accountName ? *linked->accountName
                         : account                     ? account->name
                                                       : QString();
    auto* title = new QLabel(name);
    styleLabel(title, TextRole::titleSmall, scheme.primary, 600);
    lines->addWidget(row({title}, {1}));
    if (linked && linked->commissionEnabled) lines->addWidget(commissionSummary(*linked));
    if (account) {
        const QString rate = account->taxExempt ? uiText(&L::taxExempt, "Tax Exempt")
                             : account->defaultTaxRateId && !account->defaultTaxRateId->isEmpty()
                                 ? *account->defaultTaxRateId
                                 : uiText(&L::companyDefaultLabel, "Company Default");
        lines->addWidget(detailRow(
            Glyph::tag, uiText(&L::defaultTaxRate, "Default Tax Rate") + QStringLiteral(": ") + rate));
        if (account->discountPercentage.value_or(0) > 0) {
            const double discount = *account->discountPercentage;
            const QString shown =
                discount == std::floor(discount) ? decimalText(discount, 0) : decimalText(discount, 2);
            lines->addWidget(
                detailRow(Glyph::tag, uiText(&L::defaultDiscountPercent, "Default discount (%)") +
                                          QStringLiteral(": ") + shown + QLatin1Char('%')));
        }
        const QString terms = account->paymentTerms && !account->paymentTerms->isEmpty()
                                  ? *account->paymentTerms
                                  : uiText(&L::notSet, "Not set");
        lines->addWidget(detailRow(Glyph::accessTime,
                                   uiText(&L::paymentTerms, "Payment Terms") + QStringLiteral(": ") + terms));
        if (account->defaultProjectManagerId && !account->defaultProjectManagerId->isEmpty()) {
            QString manager = *account->defaultProjectManagerId;
            if (members_)
                for (const TeamMember& member : *members_)
                    if (member.userId == manager && member.user && !member.user->name.isEmpty())
                        manager = member.user->name;
            lines->addWidget(detailRow(Glyph::person,
                                       uiText(&L::responsibleProjectManager, "Responsible/Project Manager") +
                                           QStringLiteral(": ") + manager));
        }
        if (account->phone && !account->phone->isEmpty())
            lines->addWidget(detailRow(Glyph::phone, *account->phone));
        if (account->email && !account->email->isEmpty())
            lines->addWidget(detailRow(Glyph::emailOutline, *account->email));
    }
    return box;
}

QWidget* ProjectFormScreen::commissionBanner() {
    if (!values_.selectedClient || !values_.selectedClient->commissionEnabled) return nullptr;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("CommissionBanner"));
    QColor fill = scheme.tertiaryContainer;
    fill.setAlphaF(0.3f);
    const QColor edge = scheme.tertiary.isValid() ? scheme.tertiary : scheme.secondary;
    box->setStyleSheet(
        QStringLiteral("#CommissionBanner { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(fill.name(QColor::HexArgb), edge.name()));
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(12, 10, 12, 10);
    auto* title = new QLabel(uiText(&L::commissionAmount, "Commission"));
    styleLabel(title, TextRole::titleSmall, edge, 600);
    lines->addWidget(title);
    lines->addWidget(commissionSummary(*values_.selectedClient));
    return box;
}

// ---- types

QWidget* ProjectFormScreen::typesCard() {
    ProjectTypesFieldOptions options = services_.typeDialogs;
    options.selectedTypes = values_.selectedProjectTypes;
    options.initialCustomTypeName = values_.customTypeName;
    options.errorText = typesError_;
    options.onSelectionChanged = [this](const std::vector<ProjectType>& types) { selectTypes(types); };
    options.onCustomTypeNameChanged = [this](const std::optional<QString>& name) { setCustomTypeName(name); };
    types_ = new ProjectTypesField(container_, options);
    typesCard_ = card({types_});
    return typesCard_;
}

// ---- description and assignment

QWidget* ProjectFormScreen::descriptionCard(bool wide) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    AppFormFieldOptions titleOptions;
    titleOptions.label = uiText(&L::projectName, "Job name");
    titleOptions.helperText =
        uiText(&L::projectNameHelper, "Optional. Left empty, it is named after its areas or type");
    titleOptions.textCapitalization = TextCapitalization::words;
    titleOptions.onChanged = [this](const QString& text) { values_.title = text; };
    title_ = new AppFormField(titleOptions);
    title_->lineEdit()->setMaxLength(255);
    title_->setText(values_.title);

    auto* tabs = new QTabBar;
    tabs->addTab(uiText(&L::description, "Description"));
    tabs->addTab(uiText(&L::internalNotes, "Internal Notes"));
    tabs->setCurrentIndex(notesTab_);
    tabs->setExpanding(false);
    AppFormFieldOptions descriptionOptions;
    descriptionOptions.hint = uiText(&L::description, "Description");
    descriptionOptions.helperText = uiText(&L::projectDescriptionHelper,
                                           "Scope details: type of work, materials, special observations. "
                                           "Visible to the client on estimate and invoice PDFs.");
    descriptionOptions.maxLines = 3;
    descriptionOptions.minLines = 3;
    descriptionOptions.textCapitalization = TextCapitalization::sentences;
    descriptionOptions.onChanged = [this](const QString& text) { values_.description = text; };
    description_ = new AppFormField(descriptionOptions);
    description_->setText(values_.description);
    AppFormFieldOptions notesOptions = descriptionOptions;
    notesOptions.hint = uiText(&L::internalNotes, "Internal Notes");
    notesOptions.helperText = uiText(&L::internalNotesHint, "Internal notes visible only to the team");
    notesOptions.onChanged = [this](const QString& text) { values_.internalNotes = text; };
    notes_ = new AppFormField(notesOptions);
    notes_->setText(values_.internalNotes);
    description_->setVisible(notesTab_ == 0);
    notes_->setVisible(notesTab_ == 1);
    AppFormField* description = description_;
    AppFormField* notes = notes_;
    connect(tabs, &QTabBar::currentChanged, this, [this, description, notes](int index) {
        notesTab_ = index;
        description->setVisible(index == 0);
        notes->setVisible(index == 1);
    });
    QWidget* manager = memberSelector(true);
    QWidget* salesperson = memberSelector(false);
    QWidget* people = wide ? row({manager, salesperson}, {1, 1}) : column({manager, salesperson});
    Q_UNUSED(scheme);
    return card({title_, tabs, description_, notes_, people, facilitySelector()});
}

// ---- facility

QWidget* ProjectFormScreen::facilitySelector() {
    const state::AsyncValue<QList<Facility>> listed =
        container_.read(facilitiesListProvider(FacilitiesFilter{true}));
    if (listed.hasError() && !listed.isLoading()) return nullptr;
    if (!listed.hasValue()) {
        auto* loading = new QProgressBar;
        loading->setObjectName(QStringLiteral("projectFacilityLoading"));
        loading->setRange(0, 0);
        loading->setTextVisible(false);
        loading->setFixedHeight(4);
        return loading;
    }
    const QList<Facility> facilities = listed.value();
    if (facilities.isEmpty()) return nullptr;
    if (!isEditing() && !facilityTouched_ && !values_.facilityId) {
        QPointer<ProjectFormScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) self->applyDefaultFacility();
        });
    }
    // A single facility is applied by default and needs no choice.
    if (facilities.size() < 2) return nullptr;
    const ColorScheme& scheme = AppTheme::current().scheme;
    QList<DropdownItem> items;
    DropdownItem all;
    all.text = QStringLiteral("— ") + uiText(&L::all, "All") + QStringLiteral(" —");
    all.muted = true;
    items << all;
    bool matched = false;
    for (const Facility& facility : facilities) {
        DropdownItem item;
        item.value = facility.id;
        item.text = facility.name;
        if (facility.city && !facility.city->isEmpty())
            item.text += QStringLiteral(" (") + *facility.city + QStringLiteral(")");
        if (facility.isMain) item.icon = glyphIcon(kStarGlyph, 16, scheme.primary);
        items << item;
        matched = matched || (values_.facilityId && *values_.facilityId == facility.id);
    }
    AppDropdownFieldOptions options;
    options.items = items;
    options.value = matched ? QVariant(*values_.facilityId) : QVariant();
    options.label = uiText(&L::jobShopYard, "Shop / yard");
    options.prefixIcon = kWarehouseGlyph;
    options.onChanged = [this](const QVariant& value) {
        selectFacility(value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
    };
    auto* field = new AppDropdownField(options);
    field->setObjectName(QStringLiteral("projectFacilityField"));
    return field;
}

QWidget* ProjectFormScreen::memberSelector(bool manager) {
    if (!members_) return nullptr;
    const state::AsyncValue<CrmWorkflowSettings> workflow = container_.read(crmWorkflowSettingsProvider);
    const bool restrict = workflow.valueOrNull() && workflow.valueOrNull()->restrictSalespersonPmRoles;
    QList<DropdownItem> items;
    DropdownItem unassigned;
    unassigned.text = uiText(&L::activityStatusUnassigned, "Unassigned");
    unassigned.muted = true;
    items << unassigned;
    bool matched = false;
    const std::optional<QString>& current = manager ? values_.assignedTo : values_.salespersonId;
    for (const TeamMember& member : *members_) {
        if (!manager && (!member.isActive || !member.user)) continue;
        if (restrict && member.role != TeamRole::owner && member.role != TeamRole::admin &&
            member.role != TeamRole::sales)
            continue;
        const QString name = member.user && !member.user->name.isEmpty() ? member.user->name : member.userId;
        DropdownItem item;
        item.value = member.userId;
        item.text = name;
        items << item;
        matched = matched || (current && *current == member.userId);
    }
    if (items.size() == 1) return nullptr;
    AppDropdownFieldOptions options;
    options.items = items;
    options.value = matched ? QVariant(*current) : QVariant();
    options.label = manager ? uiText(&L::responsibleProjectManager, "Responsible/Project Manager")
                            : uiText(&L::salesperson, "Salesperson");
    options.helperText =
        manager ? uiText(&L::projectResponsibleHelper, "Team member who manages this job day-to-day")
                : uiText(&L::projectSalespersonHelper,
                         "Salesperson responsible for the sale. Used for commissions and reports");
    options.prefixIcon = manager ? Glyph::person : Glyph::tag;
    options.onChanged = [this, manager](const QVariant& value) {
        const std::optional<QString> id =
            value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
        (manager ? values_.assignedTo : values_.salespersonId) = id;
        rebuild();
    };
    return new AppDropdownField(options);
}

// ---- priority and deadline

QWidget* ProjectFormScreen::priorityDeadlineCard() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    QToolButton* settings = nullptr;
    deadlineSettings_ = nullptr;
    if (canEditDefaultDeadline()) {
        settings = new QToolButton;
        settings->setObjectName(QStringLiteral("DefaultDeadlineButton"));
        settings->setAutoRaise(true);
        settings->setIcon(glyphIcon(Glyph::settings, 20, scheme.onSurfaceVariant));
        settings->setToolTip(uiText(&L::configureDefaultDeadline, "Configure default deadline"));
        connect(settings, &QToolButton::clicked, this, [this] { configureDefaultDeadline(); });
        deadlineSettings_ = settings;
    }
    static const std::array<std::pair<ProjectPriority, QColor>, 4> priorities{
        std::pair{ProjectPriority::low, QColor(0x4C, 0xAF, 0x50)},
        std::pair{ProjectPriority::medium, QColor(0x21, 0x96, 0xF3)},
        std::pair{ProjectPriority::high, QColor(0xFF, 0x98, 0x00)},
        std::pair{ProjectPriority::urgent, QColor(0xF4, 0x43, 0x36)}};
    QList<DropdownItem> items;
    for (const auto& [priority, color] : priorities) {
        QString name = enumJsonText(priority);
        name[0] = name[0].toUpper();
        DropdownItem item;
        item.value = enumJsonText(priority);
        item.text = name;
        item.dot = color;
        items << item;
    }
    AppDropdownFieldOptions priority;
    priority.items = items;
    priority.value = enumJsonText(values_.priority);
    priority.label = uiText(&L::priority, "Priority");
    priority.helperText = uiText(&L::projectPriorityHelper,
                                 "High priority jobs are highlighted on the kanban board and reports");
    priority.prefixIcon = Glyph::flag;
    priority.onChanged = [this](const QVariant& value) {
        if (const auto chosen = enumFromJsonValue<ProjectPriority>(value.toString().toStdString()))
            values_.priority = *chosen;
        rebuild();
    };
    auto* deadline = new QPushButton;
    deadline->setObjectName(QStringLiteral("DeadlineBox"));
    deadline->setIcon(glyphIcon(Glyph::event, 20, scheme.onSurfaceVariant));
    deadline->setText(values_.deadline ? QLocale().toString(values_.deadline->date(), QLocale::ShortFormat)
                                       : uiText(&L::noDeadlineSet, "No deadline set"));
    deadline->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; border: 1px solid %1; border-radius: 8px;"
                       " padding: 12px; color: %2; }")
            .arg(scheme.outline.name(), values_.deadline ? scheme.onSurface.name() : scheme.outline.name()));
    connect(deadline, &QPushButton::clicked, this, [this] {
        auto* dialog = new QDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(uiText(&L::selectDeadline, "Select deadline"));
        auto* layout = new QVBoxLayout(dialog);
        auto* calendar = new QCalendarWidget;
        const QDate today = services_.now().date();
        calendar->setMinimumDate(std::min(today, values_.deadline ? values_.deadline->date() : today));
        calendar->setMaximumDate(today.addDays(730));
        calendar->setSelectedDate(values_.deadline ? values_.deadline->date() : today.addDays(14));
        layout->addWidget(calendar);
        connect(calendar, &QCalendarWidget::activated, dialog, [this, dialog](const QDate& date) {
            setDeadline(QDateTime(date, QTime(12, 0)));
            dialog->accept();
        });
        dialog->open();
    });
    QWidget* deadlineBox = deadline;
    if (values_.deadline) {
        auto* clear = new QToolButton;
        clear->setAutoRaise(true);
        clear->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
        connect(clear, &QToolButton::clicked, this, [this] { setDeadline(std::nullopt); });
        deadlineBox = row({deadline, clear}, {1, 0}, 4);
    }
    auto* deadlineColumn = column(
        {new QLabel(uiText(&L::deadline, "Deadline")), deadlineBox,
         small(uiText(&L::projectDeadlineHelper, "Completion deadline. You'll get automatic reminders"),
               scheme.onSurfaceVariant)},
        4);
    return card({row({new AppDropdownField(priority), deadlineColumn}, {1, 1})},
                uiText(&L::priorityAndDeadline, "Priority and Deadline"), settings);
}

// ---- job site

QWidget* ProjectFormScreen::addressCard(bool wide) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    QList<QWidget*> parts;
    auto* heading = new QLabel(uiText(&L::jobSiteAddress, "Job Site Address"));
    styleLabel(heading, TextRole::titleMedium, scheme.onSurface, 600);
    parts << heading
          << small(uiText(&L::projectAddressHelper,
                          "Address where the work will be done. Used for route planning and scheduling"),
                   scheme.onSurfaceVariant);
    const auto tick = [&](const QString& title, const QString& detail, bool value,
                          std::function<void(bool)> set) {
        auto* box = new QCheckBox(title);
        box->setChecked(value);
        connect(box, &QCheckBox::toggled, this, [set](bool on) { set(on); });
        parts << box << small(detail, scheme.onSurfaceVariant);
    };
    const auto placeLine = [](const auto& source) {
        if (source.formattedAddress && !source.formattedAddress->isEmpty()) return *source.formattedAddress;
        return source.address.value_or(QString()) + QStringLiteral(", ") + source.city.value_or(QString());
    };
    if (values_.selectedClient && values_.selectedClient->address &&
        !values_.selectedClient->address->isEmpty())
        tick(uiText(&L::useClientAddress, "Use client address"), placeLine(*values_.selectedClient),
             values_.useClientAddress, [this](bool on) {
                 readTexts();
                 values_.useClientAddress = on;
                 if (on) {
                     values_.useAccountAddress = false;
                     values_.clearAddressFields(values_.selectedClient->addressLine2);
                 } else {
                     values_.addressLine2.clear();
                 }
                 rebuild();
             });
    if (values_.selectedAccount && values_.selectedAccount->address &&
        !values_.selectedAccount->address->isEmpty())
        tick(uiText(&L::useAccountAddress, "Use account address") + QStringLiteral(" (") +
                 values_.selectedAccount->name + QLatin1Char(')'),
             placeLine(*values_.selectedAccount), values_.useAccountAddress, [this](bool on) {
                 readTexts();
                 values_.useAccountAddress = on;
                 if (on) {
                     values_.useClientAddress = false;
                     values_.clearAddressFields(values_.selectedAccount->addressLine2);
                 } else {
                     values_.addressLine2.clear();
                 }
                 rebuild();
             });
    const auto field = [](const QString& label, const QString& text, TextCapitalization caps,
                          const QString& hint = {}) {
        AppFormFieldOptions options;
        options.label = label;
        options.hint = hint;
        options.textCapitalization = caps;
        auto* made = new AppFormField(options);
        made->setText(text);
        return made;
    };
    line2_ = field(uiText(&L::complementLabel, "Unit/Suite"), values_.addressLine2,
                   TextCapitalization::sentences, uiText(&L::complementHint, "Apt, suite, building..."));
    if (values_.useClientAddress || values_.useAccountAddress) {
        parts << line2_;
        return card(parts, uiText(&L::jobSiteAddress, "Job Site Address"));
    }
    AddressAutocompleteOptions streetOptions;
    streetOptions.label = uiText(&L::supplierAddress, "Address");
    streetOptions.onAddressSelected = [this](const AddressDetails& details) { onAddressSelected(details); };
    street_ = new AddressAutocompleteField(streetOptions, services_.addressLookup);
    street_->lineEdit()->setText(values_.address);
    connect(street_->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { values_.addressTextChanged(text); });
    city_ = field(uiText(&L::city, "City"), values_.city, TextCapitalization::words);
    state_ = field(uiText(&L::state, "State"), values_.state, TextCapitalization::characters);
    zip_ = field(uiText(&L::zipCode, "ZIP Code"), values_.zipCode, TextCapitalization::none);
    if (wide) {
        parts << row({street_, line2_}, {3, 1}) << row({city_, state_, zip_}, {2, 1, 1});
    } else {
        parts << street_ << line2_ << row({city_, state_}, {2, 1}) << zip_;
    }
    return card(parts, uiText(&L::jobSiteAddress, "Job Site Address"));
}

// ---- site contacts

QWidget* ProjectFormScreen::siteContactsCard() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    const bool room = values_.siteContacts.size() < ProjectFormValues::kMaxSiteContacts;
    if (room && values_.knownAccountId()) {
        auto* pick = new QPushButton(glyphIcon(Glyph::people, 18, scheme.primary),
                                     uiText(&L::accountContacts, "Account contacts"));
        pick->setFlat(true);
        connect(pick, &QPushButton::clicked, this, [this] { pickAccountContacts(); });
        actionRow->addWidget(pick);
    }
    if (room) {
        auto* add =
            new QPushButton(glyphIcon(Glyph::add, 18, scheme.primary), uiText(&L::addContact, "Add contact"));
        add->setObjectName(QStringLiteral("AddSiteContact"));
        add->setFlat(true);
        connect(add, &QPushButton::clicked, this, [this] {
            if (values_.addSiteContact()) rebuild();
        });
        actionRow->addWidget(add);
    }
    QList<QWidget*> parts;
    parts << small(
        uiText(&L::projectContactOnSiteHelper, "Person on site to coordinate access and deliveries"),
        scheme.onSurfaceVariant);
    if (values_.selectedClient) {
        const Client& client = *values_.selectedClient;
        QStringList bits;
        for (const std::optional<QString>& part :
             {std::optional<QString>(client.name),
              client.phone && !client.phone->trimmed().isEmpty() ? client.phone : client.cell, client.email})
            if (part && !part->trimmed().isEmpty()) bits << part->trimmed();
        auto* use = new QCheckBox(uiText(&L::useClientContactInfo, "Use client's contact info"));
        use->setChecked(values_.useClientContact);
        connect(use, &QCheckBox::toggled, this, [this](bool on) {
            values_.toggleUseClientContact(on);
            rebuild();
        });
        parts << use << small(bits.join(QStringLiteral(" · ")), scheme.onSurfaceVariant);
    }
    for (int i = 0; i < values_.siteContacts.size(); ++i) {
        const SiteContactRow& contact = values_.siteContacts[i];
        const QString n = QLatin1Char(' ') + QString::number(i + 1);
        AppFormFieldOptions nameOptions;
        nameOptions.label = uiText(&L::contactName, "Contact Name") + n;
        nameOptions.prefixIcon = Glyph::person;
        nameOptions.textCapitalization = TextCapitalization::words;
        nameOptions.onChanged = [this, i](const QString& text) {
            if (i < values_.siteContacts.size()) values_.siteContacts[i].name = text;
        };
        auto* name = new AppFormField(nameOptions);
        name->setText(contact.name);
        PhoneInputOptions phoneOptions;
        phoneOptions.label = uiText(&L::contactPhone, "Contact Phone") + n;
        phoneOptions.initialValue = contact.phone;
        phoneOptions.onChanged = [this, i](const QString& text) {
            if (i < values_.siteContacts.size()) values_.siteContacts[i].phone = text;
        };
        auto* phone = new PhoneInputField(phoneOptions);
        phone->setObjectName(QStringLiteral("site_contact_phone_%1").arg(i));
        QToolButton* remove = nullptr;
        if (values_.siteContacts.size() >= 2) {
            remove = new QToolButton;
            remove->setAutoRaise(true);
            remove->setIcon(glyphIcon(Glyph::remove, 18, scheme.error));
            remove->setToolTip(uiText(&L::delete_, "Delete"));
            connect(remove, &QToolButton::clicked, this, [this, i] {
                if (values_.removeSiteContact(i)) rebuild();
            });
        }
        AppFormFieldOptions emailOptions;
        emailOptions.label = QStringLiteral("Email") + n;
        emailOptions.emailKeyboard = true;
        emailOptions.prefixIcon = Glyph::emailOutline;
        emailOptions.onChanged = [this, i](const QString& text) {
            if (i < values_.siteContacts.size()) values_.siteContacts[i].email = text;
        };
        auto* email = new AppFormField(emailOptions);
        email->setText(contact.email);
        auto* show = new QCheckBox(uiText(&L::showContactOnActivities, "Show on activities"));
        show->setChecked(contact.showOnActivity);
        connect(show, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < values_.siteContacts.size()) values_.siteContacts[i].showOnActivity = on;
        });
        parts << row({name, phone, remove}, {1, 1, 0}) << email << show;
    }
    return card(parts, uiText(&L::contactOnSite, "Contact on Site"), actions);
}

void ProjectFormScreen::pickAccountContacts() {
    const std::optional<QString> accountId = values_.knownAccountId();
    if (!accountId) return;
    [](QPointer<ProjectFormScreen> self, state::ProviderContainer* container,
       QString id) -> QCoro::Task<void> {
        const QList<Contact> picked = co_await AccountContactsPicker::pick(self, *container, id);
        if (!self || picked.isEmpty()) co_return;
        self->values_.addAccountContacts(picked);
        self->rebuild();
    }(QPointer<ProjectFormScreen>(this), &container_, *accountId);
}

// ---- details and files

QWidget* ProjectFormScreen::detailsCard() {
    QList<QWidget*> parts;
    if (isEditing()) {
        AppFormFieldOptions codeOptions;
        codeOptions.label = uiText(&L::projectCode, "Job Code");
        codeOptions.hint = uiText(&L::hintExampleProjectCode, "e.g. P-00001");
        codeOptions.helperText = uiText(&L::projectCodeHelper, "Internal job reference code (e.g., P-00123)");
        codeOptions.prefixIcon = Glyph::tag;
        codeOptions.validator = [](const QString& text) -> std::optional<QString> {
            if (text.trimmed().size() > 20) return uiText(&L::maxNCharacters, "Max 20 characters");
            return std::nullopt;
        };
        codeOptions.onChanged = [this](const QString& text) { values_.code = text; };
        code_ = new AppFormField(codeOptions);
        code_->setText(values_.code);
        parts << code_;
    }
    const bool required = values_.selectedClient && values_.selectedClient->poRequired;
    AppFormFieldOptions poOptions;
    poOptions.label = uiText(&L::poNumber, "PO Number");
    poOptions.hint = uiText(&L::poNumberHint, "e.g. PO-2026-001");
    poOptions.prefixIcon = Glyph::receipt;
    poOptions.helperText =
        required ? uiText(&L::poNumberRequired, "A purchase order number is required for this client.")
                 : uiText(&L::projectPoNumberHelper, "Client's purchase order number for invoicing");
    if (required)
        poOptions.validator = [](const QString& text) -> std::optional<QString> {
            if (text.trimmed().isEmpty())
                return uiText(&L::poNumberRequired, "A purchase order number is required for this client.");
            return std::nullopt;
        };
    poOptions.onChanged = [this](const QString& text) { values_.purchaseOrder = text; };
    purchaseOrder_ = new AppFormField(poOptions);
    purchaseOrder_->setText(values_.purchaseOrder);
    parts << purchaseOrder_;
    if (isEditing()) {
        QList<DropdownItem> items;
        for (ProjectStatus status : {ProjectStatus::draft, ProjectStatus::active, ProjectStatus::completed,
                                     ProjectStatus::cancelled}) {
            QString name = enumJsonText(status);
            name[0] = name[0].toUpper();
            DropdownItem item;
            item.value = enumJsonText(status);
            item.text = name;
            items << item;
        }
        AppDropdownFieldOptions statusOptions;
        statusOptions.items = items;
        statusOptions.value = enumJsonText(values_.status);
        statusOptions.label = uiText(&L::status, "Status");
        statusOptions.onChanged = [this](const QVariant& value) {
            if (const auto chosen = enumFromJsonValue<ProjectStatus>(value.toString().toStdString()))
                values_.status = *chosen;
            rebuild();
        };
        parts << new AppDropdownField(statusOptions);
    }
    return card(parts, uiText(&L::details, "Details"));
}

QWidget* ProjectFormScreen::filesCard() {
    filesSlot_ = new QWidget;
    filesSlot_->setObjectName(QStringLiteral("ProjectFilesSlot"));
    auto* layout = new QVBoxLayout(filesSlot_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The staged files live with the form, so a relayout keeps what the user picked.
    auto* files = new ProjectFilesSection(*staged_, filesSlot_);
    files->setWide(wide_);
    layout->addWidget(files);
    return filesSlot_;
}

}  // namespace hm
