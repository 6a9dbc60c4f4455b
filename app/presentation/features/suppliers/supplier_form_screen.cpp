#include "presentation/features/suppliers/supplier_form_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "data/json/json.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "data/state/integrations/vendor_mappings_state.h"
#include "data/state/suppliers/suppliers_manager.h"
#include "l10n/feature_text_picker.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/supplier_contacts_section.h"
#include "presentation/features/suppliers/supplier_list_filter.h"
#include "presentation/features/suppliers/supplier_name_lookup.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* supplierFormHeading(const QString& text) {
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::titleMedium, {}, QFont::Bold);
    label->setContentsMargins(0, 12, 0, 0);
    return label;
}

QWidget* supplierFormRow(const QList<std::pair<QWidget*, int>>& parts) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (const auto& [widget, stretch] : parts) layout->addWidget(widget, stretch);
    return row;
}

QString supplierUpdateFailedText() {
    return l10n::pickEnPtEs(uiTexts(), QStringLiteral("Could not update the supplier. Try again."),
                            QStringLiteral("Não foi possível atualizar o fornecedor. Tente novamente."),
                            QStringLiteral("No se pudo actualizar el proveedor. Intenta de nuevo."));
}

}  // namespace

SupplierFormScreen::SupplierFormScreen(state::ProviderContainer& container, AccountNavigation nav,
                                       SupplierFormInputs inputs, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(nav))
    , inputs_(std::move(inputs))
    , start_(SupplierFormValues::start(inputs_.supplier, inputs_.prefill, inputs_.initialName))
    , categories_(start_.categories)
    , logoUrl_(inputs_.supplier ? inputs_.supplier->logoUrl : std::nullopt)
    , lookup_(new SupplierNameLookup(
          container, [this] { renderBanners(); }, this)) {
    setObjectName(QStringLiteral("supplierFormScreen"));
    build();
    connectionWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(quickBooksConnectionProvider, [this](const auto&) { renderBanners(); }));
    renderBanners();
}

SupplierFormScreen::~SupplierFormScreen() {
    if (connectionWatch_) connectionWatch_->close();
}

bool SupplierFormScreen::isQuickBooksConnected() const {
    const auto connection = container_.read(quickBooksConnectionProvider);
    return connection.valueOrNull() && connection.valueOrNull()->has_value();
}

void SupplierFormScreen::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::function<void()> back = [this] {
        if (nav_.close) nav_.close(std::any());
    };
    layout->addWidget(new PageTitleBar(
        isEditing() ? uiText(&L::editSupplier, "Edit supplier") : uiText(&L::addSupplier, "Add supplier"),
        back));
    const auto text = [this](const char* key, const QString& label, const QString& value,
                             const QString& helper = {}, std::optional<char16_t> icon = std::nullopt,
                             int lines = 1, TextCapitalization caps = TextCapitalization::none) {
        AppFormFieldOptions options;
        options.label = label;
        options.helperText = helper;
        options.prefixIcon = icon;
        options.maxLines = lines;
        options.textCapitalization = caps;
        auto* field = new AppFormField(options);
        field->setObjectName(QStringLiteral("supplierField-") + QString::fromLatin1(key));
        field->setText(value);
        fields_.insert(QString::fromLatin1(key), field);
        return field;
    };
    AppFormFieldOptions nameOptions;
    nameOptions.label = uiText(&L::supplierName, "Supplier name");
    nameOptions.helperText =
        uiText(&L::supplierNameHelper, "Name of the company or person who supplies materials to you.");
    nameOptions.prefixIcon = Glyph::business;
    nameOptions.textCapitalization = TextCapitalization::words;
    nameOptions.validator = [](const QString& value) -> std::optional<QString> {
        if (value.trimmed().isEmpty()) return uiText(&L::required, "Required");
        return std::nullopt;
    };
    nameOptions.onChanged = [this](const QString& value) { onNameChanged(value); };
    auto* name = new AppFormField(nameOptions);
    name->setObjectName(QStringLiteral("supplierField-name"));
    name->setText(start_.name);
    fields_.insert(QStringLiteral("name"), name);
    AppFormFieldOptions mailOptions;
    mailOptions.label = uiText(&L::supplierEmail, "Email");
    mailOptions.helperText =
        uiText(&L::supplierEmailHelper, "Main email for orders and communication with the supplier.");
    mailOptions.emailKeyboard = true;
    mailOptions.validator = [](const QString& value) {
        return Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()), false)(value);
    };
    auto* email = new AppFormField(mailOptions);
    email->setObjectName(QStringLiteral("supplierField-email"));
    email->setText(start_.email);
    fields_.insert(QStringLiteral("email"), email);

    auto* phone =
        text("phone", uiText(&L::phone, "Phone"), start_.phone,
             uiText(&L::supplierPhoneHelper, "Phone for direct contact with the supplier."), Glyph::phone);
    auto* whatsapp = text(
        "whatsapp", QStringLiteral("WhatsApp"), start_.whatsapp,
        uiText(&L::supplierWhatsappHelper, "WhatsApp for quick communication and sharing material photos."),
        Glyph::chat);
    auto* address =
        text("address", uiText(&L::streetAddress, "Street Address"), start_.address, {}, Glyph::search);
    auto* city =
        text("city", uiText(&L::city, "City"), start_.city, {}, std::nullopt, 1, TextCapitalization::words);
    auto* state = text("state", uiText(&L::supplierState, "State"), start_.state, {}, std::nullopt, 1,
                       TextCapitalization::characters);
    auto* postal = text("postal_code", uiText(&L::supplierPostalCode, "Postal code"), start_.postalCode);
    auto* country = text("country", uiText(&L::supplierCountry, "Country"), start_.country, {}, std::nullopt,
                         1, TextCapitalization::words);
    auto* taxId =
        text("tax_id", uiText(&L::supplierTaxId, "Tax ID"), start_.taxId,
             uiText(&L::supplierTaxIdHelper, "Tax ID or EIN of the supplier, used in invoices and reports."),
             Glyph::badge);
    auto* website = text(
        "website", QStringLiteral("Website"), start_.website,
        uiText(&L::supplierWebsiteHelper, "Supplier website to check catalog, prices, and new products."),
        Glyph::language);
    auto* notes =
        text("notes", uiText(&L::supplierNotes, "Notes"), start_.notes,
             uiText(&L::supplierNotesHelper,
                    "Internal notes about the supplier: payment terms, delivery times, contacts, etc."),
             std::nullopt, 3, TextCapitalization::sentences);

    const int windowWidth = window() ? window()->width() : 0;
    const bool wide = windowWidth >= 900;
    QList<QWidget*> children;
    auto* topBox = new QWidget;
    topBanners_ = new QVBoxLayout(topBox);
    topBanners_->setContentsMargins(0, 0, 0, 0);
    children << topBox;
    auto* logoBox = new QWidget;
    logoHost_ = new QVBoxLayout(logoBox);
    logoHost_->setContentsMargins(0, 0, 0, 0);
    logoHost_->addWidget(buildLogo(), 0, Qt::AlignHCenter);
    children << logoBox;
    auto* lookupBox = new QWidget;
    lookupBanner_ = new QVBoxLayout(lookupBox);
    lookupBanner_->setContentsMargins(0, 0, 0, 0);
    if (wide) {
        children << supplierFormRow({{name, 1}, {email, 1}}) << lookupBox
                 << supplierFormRow({{phone, 1}, {whatsapp, 1}});
    } else {
        children << name << email << lookupBox << phone << whatsapp;
    }
    children << supplierFormHeading(uiText(&L::supplierAddress, "Address"));
    auto* addressHelp = new QLabel(
        uiText(&L::addressSearchHelper, "Type the address to search automatically or fill in manually."));
    addressHelp->setWordWrap(true);
    styleLabel(addressHelp, TextRole::bodySmall, hmColors(this)[u"muted"]);
    children << addressHelp << address;
    if (wide)
        children << supplierFormRow({{city, 3}, {state, 1}, {postal, 2}, {country, 2}});
    else
        children << supplierFormRow({{city, 2}, {state, 1}}) << supplierFormRow({{postal, 1}, {country, 1}});
    children << supplierFormHeading(uiText(&L::additionalInfo, "Additional Info"));
    auto* categoriesBox = new QWidget;
    categoriesHost_ = new QVBoxLayout(categoriesBox);
    categoriesHost_->setContentsMargins(0, 0, 0, 0);
    categoriesHost_->addWidget(buildCategories());
    children << categoriesBox;
    if (wide)
        children << supplierFormRow({{taxId, 1}, {website, 1}});
    else
        children << taxId << website;
    children << notes;
    createOnQuickBooksBox_ = new QCheckBox(uiText(&L::createOnQuickbooks, "Create on QuickBooks"));
    createOnQuickBooksBox_->setObjectName(QStringLiteral("supplierCreateOnQuickBooks"));
    createOnQuickBooksBox_->setToolTip(
        uiText(&L::createAsVendorInQuickBooks, "Automatically create as a vendor in QuickBooks"));
    connect(createOnQuickBooksBox_, &QCheckBox::toggled, this, [this](bool on) { createOnQuickBooks_ = on; });
    children << createOnQuickBooksBox_;
    if (isEditing()) {
        children << new SupplierContactsSection(container_, inputs_.supplier->id);
        // The supplier's documents (price lists, certificates, tax forms) join here once the project files
        // area offers its files section for suppliers.
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new FormColumn(children, 760));
    layout->addWidget(scroll, 1);
    SaveButtonBarOptions bar;
    bar.onSave = [this] { save(); };
    auto* saveBar = new SaveButtonBar(bar);
    saveBar->button()->setObjectName(QStringLiteral("supplierFormSave"));
    saveBar_ = saveBar;
    layout->addWidget(saveBar);
}

QWidget* SupplierFormScreen::buildLogo() {
    const QString typed = fields_.contains(QStringLiteral("name"))
                              ? fields_.value(QStringLiteral("name"))->text()
                              : start_.name;
    const QString shownName =
        !typed.isEmpty() ? typed : (inputs_.supplier ? inputs_.supplier->name : QString());
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("supplierLogo"));
    button->setAutoRaise(true);
    button->setFixedSize(88, 88);
    auto* avatar = new UserAvatar(logoUrl_.value_or(QString()),
                                  shownName.isEmpty() ? QStringLiteral("?") : shownName, 40, button);
    avatar->setFixedSize(80, 80);
    avatar->move(4, 4);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(button, &QToolButton::clicked, this, [this, shownName] {
        if (saving_) return;
        QPointer<SupplierFormScreen> self(this);
        showEntityAvatarPicker(this, logoUrl_, AvatarEntityKind::supplier, shownName,
                               [self](std::optional<QString> url) {
                                   if (self) self->setLogo(std::move(url));
                               });
    });
    return button;
}

void SupplierFormScreen::setLogo(std::optional<QString> logoUrl) {
    logoUrl_ = std::move(logoUrl);
    logoChanged_ = true;
    clearLayoutLater(logoHost_);
    logoHost_->addWidget(buildLogo(), 0, Qt::AlignHCenter);
}

QWidget* SupplierFormScreen::buildCategories() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(uiText(&L::supplierCategories, "Categories"));
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* help =
        new QLabel(uiText(&L::supplierCategoriesHelper,
                          "What this vendor supplies. Pick more than one when it spans more than one type."));
    help->setWordWrap(true);
    styleLabel(help, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(help);
    auto* chips = new QWidget;
    auto* wrap = new WrapLayout(chips, 6, 6);
    wrap->setPacked(true);
    for (const QString& key : supplierCategoryKeys()) {
        QWidget* chip = SearchFilterPanel::filterChip(
            uiTexts().hmSupplierCategory(key), [this, key] { toggleCategory(key); },
            categories_.contains(key));
        chip->setObjectName(QStringLiteral("supplierCategory-") + key);
        wrap->addWidget(chip);
    }
    column->addWidget(chips);
    return box;
}

void SupplierFormScreen::toggleCategory(const QString& key) {
    if (categories_.contains(key))
        categories_.removeAll(key);
    else
        categories_.append(key);
    clearLayoutLater(categoriesHost_);
    categoriesHost_->addWidget(buildCategories());
}

SupplierFormValues SupplierFormScreen::values() const {
    SupplierFormValues values;
    const auto textOf = [this](const char* key) { return fields_.value(QString::fromLatin1(key))->text(); };
    values.name = textOf("name");
    values.email = textOf("email");
    values.phone = textOf("phone");
    values.whatsapp = textOf("whatsapp");
    values.address = textOf("address");
    values.city = textOf("city");
    values.state = textOf("state");
    values.postalCode = textOf("postal_code");
    values.country = textOf("country");
    values.taxId = textOf("tax_id");
    values.website = textOf("website");
    values.notes = textOf("notes");
    values.categories = categories_;
    return values;
}

void SupplierFormScreen::setCreateOnQuickBooks(bool on) {
    createOnQuickBooks_ = on;
    if (createOnQuickBooksBox_) createOnQuickBooksBox_->setChecked(on);
}

QCoro::Task<> SupplierFormScreen::save() {
    if (saving_) co_return;
    const bool nameOk = fields_.value(QStringLiteral("name"))->validate();
    const bool emailOk = fields_.value(QStringLiteral("email"))->validate();
    if (!nameOk || !emailOk) co_return;
    QPointer<SupplierFormScreen> self(this);
    saving_ = true;
    auto manager = container_.notifier(suppliersManagerProvider);
    state::ProviderContainer* container = &container_;
    const SupplierFormValues typed = values();
    if (!isEditing()) {
        const std::optional<QString> vendorId = qbVendorId_;
        const bool exportAfter = !vendorId && createOnQuickBooks_ && isQuickBooksConnected();
        const std::optional<Supplier> created = co_await manager->createSupplier(
            supplierCreateRequest(typed, inputs_.sourceClientId, logoUrl_), materialId_);
        bool exported = false;
        if (created && vendorId) {
            try {
                co_await QuickBooksActions::createVendorMapping(*container, created->id, *vendorId);
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Error creating QB vendor mapping: ") +
                           QString::fromUtf8(error.what()));
            }
        } else if (created && exportAfter) {
            try {
                co_await QuickBooksActions::exportSupplier(*container, created->id);
                exported = true;
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Error exporting supplier to QB: ") +
                           QString::fromUtf8(error.what()));
            }
        }
        if (!self) co_return;
        saving_ = false;
        if (!created) {
            SnackBarHelper::showError(this, uiText(&L::errorCreatingSupplier, "Error creating supplier"));
            co_return;
        }
        SnackBarHelper::showSuccess(
            this, exported ? uiText(&L::createdOnQuickbooks, "Created on QuickBooks successfully")
                           : uiText(&L::supplierCreatedSuccessfully, "Supplier created successfully"));
        if (nav_.close) nav_.close(*created);
        co_return;
    }
    const std::optional<Supplier> updated = co_await manager->updateSupplier(
        inputs_.supplier->id, supplierUpdateRequest(typed, logoChanged_, logoUrl_));
    if (!self) co_return;
    saving_ = false;
    if (!updated) {
        SnackBarHelper::showError(this, supplierUpdateFailedText());
        co_return;
    }
    SnackBarHelper::showSuccess(this,
                                uiText(&L::supplierUpdatedSuccessfully, "Supplier updated successfully"));
    if (nav_.close) nav_.close(*updated);
}

}  // namespace hm
