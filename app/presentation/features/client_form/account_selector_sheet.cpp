#include "presentation/features/client_form/account_selector_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/errors/app_exception.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_parts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr double kListSize = 0.6;
constexpr double kCreateSize = 0.85;

std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

AppFormField* plainField(const QString& label, TextCapitalization caps = TextCapitalization::words) {
    AppFormFieldOptions options;
    options.label = label;
    options.textCapitalization = caps;
    return new AppFormField(options);
}

}  // namespace

QList<Account> AccountSelectorSheet::filtered(const QList<Account>& accounts, const QString& query) {
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) return accounts;
    QList<Account> kept;
    for (const Account& account : accounts)
        if (account.name.toLower().contains(needle)) kept.append(account);
    return kept;
}

QCoro::Task<void> AccountSelectorSheet::show(QWidget* context, QList<Account> accounts,
                                             std::optional<QString> selectedId, Callbacks callbacks) {
    AppBottomSheet::Builder builder = [accounts, selectedId, callbacks](AppBottomSheet* sheet) -> QWidget* {
        return new AccountSelectorSheet(sheet, accounts, selectedId, callbacks);
    };
    co_await AppBottomSheet::show(context, std::move(builder), kListSize, true);
}

AccountSelectorSheet::AccountSelectorSheet(AppBottomSheet* sheet, QList<Account> accounts,
                                           std::optional<QString> selectedId, Callbacks callbacks,
                                           QWidget* parent)
    : QWidget(parent)
    , sheet_(sheet)
    , accounts_(std::move(accounts))
    , selectedId_(std::move(selectedId))
    , callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("AccountSelectorSheet"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new QWidget;
    headerLayout_ = new QVBoxLayout(header_);
    headerLayout_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header_);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
    column->addWidget(divider);

    search_ = new QWidget;
    auto* searchLine = new QHBoxLayout(search_);
    searchLine->setContentsMargins(16, 12, 16, 4);
    searchEdit_ = new QLineEdit;
    searchEdit_->setObjectName(QStringLiteral("AccountSearch"));
    searchEdit_->setPlaceholderText(uiText(&AppLocalizations::search, "Search"));
    searchEdit_->addAction(glyphIcon(Glyph::search, 18, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    searchEdit_->setClearButtonEnabled(true);
    searchEdit_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 10px; padding: 6px; }")
            .arg(scheme.outline.name()));
    connect(searchEdit_, &QLineEdit::textChanged, this, [this](const QString& text) { setQuery(text); });
    searchLine->addWidget(searchEdit_);
    column->addWidget(search_);

    pages_ = new QStackedWidget;
    auto* listScroll = new QScrollArea;
    listScroll->setWidgetResizable(true);
    listScroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    listLayout_ = new QVBoxLayout(list);
    listLayout_->setContentsMargins(8, 4, 8, 8);
    listLayout_->setSpacing(0);
    listScroll->setWidget(list);
    pages_->addWidget(listScroll);
    pages_->addWidget(buildCreateForm());
    column->addWidget(pages_, 1);
    rebuildHeader();
    rebuildList();
}

void AccountSelectorSheet::setCreating(bool creating) {
    creating_ = creating;
    if (sheet_) {
        // Follow the mode's size only while the user has left the sheet where it opened.
        if (creating && qFuzzyCompare(sheet_->childSize(), kListSize)) sheet_->dragTo(kCreateSize);
        if (!creating && qFuzzyCompare(sheet_->childSize(), kCreateSize)) sheet_->dragTo(kListSize);
    }
    search_->setVisible(!creating);
    pages_->setCurrentIndex(creating ? 1 : 0);
    rebuildHeader();
}

void AccountSelectorSheet::setQuery(const QString& query) {
    query_ = query;
    if (searchEdit_->text() != query) searchEdit_->setText(query);
    rebuildList();
}

QList<QPushButton*> AccountSelectorSheet::rows() const {
    QList<QPushButton*> shown;
    for (QPushButton* row : findChildren<QPushButton*>(QStringLiteral("AccountRow")))
        if (!row->isHidden()) shown << row;
    return shown;
}

void AccountSelectorSheet::rebuildHeader() {
    clearLayoutLater(headerLayout_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    DialogHeaderOptions options;
    options.title = creating_ ? uiText(&AppLocalizations::newAccount, "New Account")
                              : uiText(&AppLocalizations::selectAccount, "Select Account");
    options.onClose = [this] {
        if (sheet_) sheet_->finish();
    };
    if (creating_) {
        auto* back = new QToolButton;
        back->setObjectName(QStringLiteral("AccountSheetBack"));
        back->setIcon(glyphIcon(Glyph::arrowBack, 20, scheme.onSurface));
        back->setAutoRaise(true);
        connect(back, &QToolButton::clicked, this, [this] { setCreating(false); });
        options.leading = back;
    } else {
        auto* add = new QPushButton(glyphIcon(Glyph::add, 18, scheme.primary),
                                    uiText(&AppLocalizations::newLabel, "New"));
        add->setObjectName(QStringLiteral("AccountSheetNew"));
        add->setFlat(true);
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; font-weight: 600; }")
                               .arg(scheme.primary.name()));
        connect(add, &QPushButton::clicked, this, [this] { setCreating(true); });
        options.trailing = add;
    }
    headerLayout_->addWidget(new DialogHeader(options));
}

void AccountSelectorSheet::rebuildList() {
    clearLayoutLater(listLayout_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (accounts_.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::business;
        empty.title = uiText(&AppLocalizations::noAccountsFound, "No accounts found");
        empty.actionLabel = uiText(&AppLocalizations::createFirst, "Create first");
        empty.onAction = [this] { setCreating(true); };
        listLayout_->addWidget(new EmptyState(empty));
        return;
    }
    const QList<Account> shown = filtered(accounts_, query_);
    if (shown.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::searchOff;
        empty.title = uiText(&AppLocalizations::noResultsFound, "No results found");
        listLayout_->addWidget(new EmptyState(empty));
        return;
    }
    for (const Account& account : shown) {
        const bool selected = selectedId_ && account.id == *selectedId_;
        auto* row = new QPushButton;
        row->setObjectName(QStringLiteral("AccountRow"));
        row->setProperty("accountId", account.id);
        row->setCursor(Qt::PointingHandCursor);
        row->setFlat(true);
        row->setStyleSheet(
            QStringLiteral("QPushButton { border: none; text-align: left; border-radius: 10px; }"
                           " QPushButton:hover { background: %1; }")
                .arg(scheme.surfaceContainerHigh.name()));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 6, 8, 6);
        auto* avatar = new QLabel;
        avatar->setFixedSize(36, 36);
        avatar->setAlignment(Qt::AlignCenter);
        avatar->setPixmap(
            glyphIcon(Glyph::business, 20, selected ? scheme.onPrimary : scheme.onSurfaceVariant)
                .pixmap(20, 20));
        avatar->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 18px;")
                .arg(selected ? scheme.primary.name() : scheme.surfaceContainerHighest.name()));
        line->addWidget(avatar);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(account.name);
        styleLabel(name, TextRole::bodyLarge, scheme.onSurface, selected ? 600 : 400);
        texts->addWidget(name);
        if (account.clientsCount > 0) {
            auto* count = new QLabel(QString::number(account.clientsCount) + u' ' +
                                     uiText(&AppLocalizations::clients, "Clients").toLower());
            styleLabel(count, TextRole::bodySmall, scheme.onSurfaceVariant);
            texts->addWidget(count);
        }
        line->addLayout(texts, 1);
        if (selected) {
            auto* check = new QLabel;
            check->setPixmap(glyphIcon(Glyph::checkCircleOutline, 20, scheme.primary).pixmap(20, 20));
            line->addWidget(check);
        }
        row->setMinimumHeight(52);
        connect(row, &QPushButton::clicked, this, [this, account] {
            if (callbacks_.selected) callbacks_.selected(account);
            if (sheet_) sheet_->finish();
        });
        listLayout_->addWidget(row);
    }
    listLayout_->addStretch(1);
}

QWidget* AccountSelectorSheet::buildCreateForm() {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    name_ = AppFormField::name(
        uiText(&AppLocalizations::accountName, "Account Name"),
        [] { return uiText(&AppLocalizations::pleaseEnterName, "Please enter your name"); }, nullptr,
        uiText(&AppLocalizations::accountNameHelper, "Business or partner name (e.g., ABC Builders)"),
        Glyph::business);
    name_->setObjectName(QStringLiteral("NewAccountName"));
    email_ = AppFormField::email(
        &ClientFormParts::emailError, nullptr,
        uiText(&AppLocalizations::accountEmailHelper, "Main contact email for the partner business"));
    email_->setObjectName(QStringLiteral("NewAccountEmail"));
    PhoneInputOptions phone;
    phone.label = uiText(&AppLocalizations::phone, "Phone");
    phone.helperText = uiText(&AppLocalizations::accountPhoneHelper, "Business phone for the account");
    phone.prefixIcon = Glyph::phone;
    phone.onChanged = [this](const QString& number) { phone_ = number; };
    phoneField_ = new PhoneInputField(phone);
    phoneField_->setObjectName(QStringLiteral("NewAccountPhone"));
    AppFormFieldOptions website;
    website.label = QStringLiteral("Website");
    website.helperText =
        uiText(&AppLocalizations::accountWebsiteHelper, "Partner business website for quick reference");
    website_ = new AppFormField(website);
    AddressAutocompleteOptions address;
    address.label = uiText(&AppLocalizations::streetAddress, "Street Address");
    address.hint = uiText(&AppLocalizations::startTypingAddress, "Start typing the address...");
    address.onAddressSelected = [this](const AddressDetails& details) { onAddressSelected(details); };
    street_ = new AddressAutocompleteField(address, callbacks_.addressLookup);
    line2_ = plainField(uiText(&AppLocalizations::addressLine2, "Apt, Suite, etc."));
    city_ = plainField(uiText(&AppLocalizations::city, "City"));
    state_ = plainField(uiText(&AppLocalizations::state, "State"));
    zip_ = plainField(uiText(&AppLocalizations::zipCode, "ZIP Code"), TextCapitalization::none);
    country_ = plainField(uiText(&AppLocalizations::country, "Country"));
    notes_ = AppFormField::multiline(uiText(&AppLocalizations::supplierNotes, "Notes"), nullptr,
                                     uiText(&AppLocalizations::accountNotesHelper,
                                            "Internal notes about the account (not visible to the client)"),
                                     2);
    createButton_ = new QPushButton(uiText(&AppLocalizations::create, "Create"));
    createButton_->setObjectName(QStringLiteral("NewAccountCreate"));
    createButton_->setMinimumHeight(44);
    createButton_->setCursor(Qt::PointingHandCursor);
    const ColorScheme& scheme = AppTheme::current().scheme;
    createButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 10px;"
                       " font-weight: 600; } QPushButton:disabled { background: %3; }")
            .arg(scheme.primary.name(), scheme.onPrimary.name(), scheme.surfaceContainerHighest.name()));
    connect(createButton_, &QPushButton::clicked, this, [this] { createAccount(); });
    for (QWidget* part : QList<QWidget*>{name_, email_, phoneField_, website_, street_, line2_, city_, state_,
                                         zip_, country_, notes_, createButton_})
        column->addWidget(part);
    column->addStretch(1);
    scroll->setWidget(form);
    return scroll;
}

void AccountSelectorSheet::onAddressSelected(const AddressDetails& address) {
    auto* street = static_cast<AddressAutocompleteField*>(street_);
    if (address.street && !address.street->isEmpty()) street->lineEdit()->setText(*address.street);
    const auto put = [](AppFormField* field, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) field->setText(*value);
    };
    put(city_, address.city);
    put(state_, address.state);
    put(zip_, address.postalCode);
    put(country_, address.country);
    if (address.latitude && address.longitude) {
        latitude_ = address.latitude;
        longitude_ = address.longitude;
    }
    formattedAddress_ = address.formattedAddress;
}

QCoro::Task<void> AccountSelectorSheet::createAccount() {
    if (saving_) co_return;
    bool valid = name_->validate();
    valid = email_->validate() && valid;
    if (!valid) co_return;
    saving_ = true;
    createButton_->setEnabled(false);
    createButton_->setText(QString());
    auto* loader = new AppLoader(18, Qt::white, {}, createButton_);
    loader->move((createButton_->width() - loader->sizeHint().width()) / 2,
                 (createButton_->height() - loader->sizeHint().height()) / 2);
    loader->show();
    AccountFields fields;
    fields.name = name_->text().trimmed();
    fields.email = trimmedOrNone(email_->text());
    // An emptied number reports its bare calling code: that is no number.
    if (!phoneField_->lineEdit()->text().trimmed().isEmpty()) fields.phone = phone_;
    fields.website = trimmedOrNone(website_->text());
    fields.address = trimmedOrNone(static_cast<AddressAutocompleteField*>(street_)->text());
    fields.addressLine2 = trimmedOrNone(line2_->text());
    fields.city = trimmedOrNone(city_->text());
    fields.state = trimmedOrNone(state_->text());
    fields.zipCode = trimmedOrNone(zip_->text());
    fields.country = trimmedOrNone(country_->text());
    fields.notes = trimmedOrNone(notes_->text());
    fields.latitude = latitude_;
    fields.longitude = longitude_;
    fields.formattedAddress = formattedAddress_;
    QPointer<AccountSelectorSheet> self(this);
    std::exception_ptr failure;
    std::optional<Account> created;
    try {
        created = co_await callbacks_.createAccount(std::move(fields));
    } catch (...) {
        failure = std::current_exception();
    }
    // The account exists on the backend either way; a closed sheet just does not hand it over.
    if (!self) co_return;
    if (failure) {
        saving_ = false;
        loader->deleteLater();
        createButton_->setEnabled(true);
        createButton_->setText(uiText(&AppLocalizations::create, "Create"));
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    if (callbacks_.created) callbacks_.created(*created);
    if (sheet_) sheet_->finish();
}

}  // namespace hm
