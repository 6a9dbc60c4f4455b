#include "presentation/features/clients/quick_client_create_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "data/models/scheduling/geocoding_records.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/clients_state.h"
#include "l10n/feature_text_picker.h"
#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/account_picker_sheet.h"
#include "presentation/features/clients/client_duplicate_matcher.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kPin = Glyph::locationOn;
// The orange of every possible-duplicates warning, here as in the client form.
const QColor kWarningOrange(0xF5, 0x7C, 0x00);
constexpr char16_t kDropDown = Glyph::arrowDropDown;

std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString emailWhy() {
    return l10n::pickEnEsPt(
        uiTexts(),
        QStringLiteral("Estimates, invoices and payment links are e-mailed here. You can add it "
                       "later."),
        QStringLiteral("Aquí se envían por correo los presupuestos, las facturas y los enlaces de "
                       "pago. Puedes añadirlo más tarde."),
        QStringLiteral("Orçamentos, faturas e links de pagamento são enviados para este e-mail. "
                       "Você pode adicioná-lo depois."));
}

}  // namespace

std::optional<Account> accountMatchingTypedName(const QList<Account>& accounts, const QString& typedName) {
    const QString key = typedName.trimmed().toLower();
    if (key.size() < 3) return std::nullopt;
    QList<const Account*> exact;
    QList<const Account*> prefixed;
    for (const Account& account : accounts) {
        const QString name = account.name.trimmed().toLower();
        if (name == key) exact << &account;
        if (name.startsWith(key)) prefixed << &account;
    }
    if (exact.size() == 1) return *exact.first();
    if (prefixed.size() == 1) return *prefixed.first();
    return std::nullopt;
}

QuickClientCreateDialog::QuickClientCreateDialog(state::ProviderContainer& container,
                                                 QuickClientCreateOptions options, Close close,
                                                 QWidget* parent)
    : QWidget(parent), container_(container), options_(std::move(options)), close_(std::move(close)) {
    setObjectName(QStringLiteral("QuickClientCreateDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 16);
    column->setSpacing(12);
    scroll->setWidget(body);
    // The sheet's own surface shows through, from the handle down.
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);

    auto* title = new QLabel(t.quickClientCreate(), body);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    column->addWidget(title);

    AppFormFieldOptions name;
    name.label = t.clientName();
    name.prefixIcon = Glyph::person;
    name.textCapitalization = TextCapitalization::words;
    name.textInputAction = TextInputAction::next;
    name.autofocus = true;
    name.validator = [](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty()) return uiTexts().clientNameRequired();
        return std::nullopt;
    };
    name.onChanged = [this](const QString& text) { onNameChanged(text); };
    name_ = new AppFormField(std::move(name), body);
    column->addWidget(name_);
    duplicateHost_ = new QVBoxLayout;
    duplicateHost_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(duplicateHost_);

    AppFormFieldOptions email;
    email.label = QStringLiteral("Email");
    email.prefixIcon = Glyph::emailOutline;
    email.emailKeyboard = true;
    email.helperText = emailWhy();
    email.validator = [](const QString& text) {
        return Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()), false)(text);
    };
    // This field alone checks itself while the user edits it.
    email.onChanged = [this](const QString&) { email_->validate(); };
    email_ = new AppFormField(std::move(email), body);
    column->addWidget(email_);

    PhoneInputOptions phone;
    phone.label = t.phone();
    phone.prefixIcon = Glyph::phone;
    phone.onChanged = [this](const QString& number) { phoneValue_ = number; };
    phone_ = new PhoneInputField(std::move(phone), body);
    column->addWidget(phone_);

    accountFrame_ = new FieldFrame(body);
    accountFrame_->setLabel(t.account());
    accountBox_ = new InputBox;
    accountBox_->setPrefixIcon(Glyph::business);
    accountBox_->setTrailingGlyph(kDropDown);
    accountFrame_->setBox(accountBox_);
    connect(accountBox_, &InputBox::clicked, this, [this] { showAccountPicker(); });
    connect(accountBox_, &InputBox::cleared, this, [this] {
        accountId_.reset();
        accountName_.reset();
        refreshAccount();
    });
    column->addWidget(accountFrame_);

    auto* heading = new QLabel(t.supplierAddress(), body);
    styleLabel(heading, TextRole::titleSmall, {}, 600);
    column->addWidget(heading);
    AddressAutocompleteOptions street;
    street.label = t.searchAddress();
    street.hint = t.startTypingAddress();
    street.prefixIcon = Glyph::search;
    street.onAddressSelected = [this](const AddressDetails& details) { onAddressSelected(details); };
    street_ = new AddressAutocompleteField(std::move(street), options_.addressLookup, body);
    column->addWidget(street_);
    auto* cityRow = new QHBoxLayout;
    cityRow->setSpacing(12);
    AppFormFieldOptions city;
    city.label = t.city();
    city.textCapitalization = TextCapitalization::words;
    city_ = new AppFormField(std::move(city), body);
    AppFormFieldOptions state;
    state.label = t.state();
    state.textCapitalization = TextCapitalization::characters;
    state_ = new AppFormField(std::move(state), body);
    cityRow->addWidget(city_, 2);
    cityRow->addWidget(state_, 1);
    column->addLayout(cityRow);
    AppFormFieldOptions zip;
    zip.label = t.zipCode();
    zip.prefixIcon = kPin;
    zip.textInputAction = TextInputAction::done;
    zip.onFieldSubmitted = [this](const QString&) { submit(); };
    zip_ = new AppFormField(std::move(zip), body);
    column->addWidget(zip_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    cancel_ = new QPushButton(t.cancel(), body);
    cancel_->setObjectName(QStringLiteral("quickCancelButton"));
    cancel_->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(std::nullopt); });
    create_ = new QPushButton(t.create(), body);
    create_->setObjectName(QStringLiteral("quickCreateButton"));
    create_->setProperty("hmVariant", QStringLiteral("filled"));
    // The spinner stands in the label's place while the client is being created.
    auto* spinnerRow = new QHBoxLayout(create_);
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    createSpinner_ = new AppLoader(20, colors[u"on-primary"], {}, create_);
    createSpinner_->setObjectName(QStringLiteral("createSpinner"));
    createSpinner_->hide();
    spinnerRow->addWidget(createSpinner_, 0, Qt::AlignCenter);
    connect(create_, &QPushButton::clicked, this, [this] { submit(); });
    buttons->addWidget(cancel_, 1);
    buttons->addWidget(create_, 1);
    column->addLayout(buttons);
    column->addStretch(1);

    debounce_.setSingleShot(true);
    debounce_.setInterval(options_.duplicateDelayMs);

    const QString initial = options_.initialName.value_or(QString()).trimmed();
    name_->setText(initial);
    if (options_.accountId) {
        accountId_ = options_.accountId;
        accountName_ = options_.accountName;
    } else if (!initial.isEmpty()) {
        preselectAccountMatching(initial);
    }
    refreshAccount();
    refreshButtons();
}

QuickClientCreateDialog::~QuickClientCreateDialog() {
    closed_ = true;
    debounce_.stop();
}

void QuickClientCreateDialog::dismiss() {
    closed_ = true;
    debounce_.stop();
}

void QuickClientCreateDialog::finish(std::optional<Client> client) {
    if (closed_) return;
    closed_ = true;
    debounce_.stop();
    if (close_) close_(std::move(client));
}

void QuickClientCreateDialog::refreshAccount() {
    const bool chosen = accountId_ || accountName_;
    QLabel* name = nullptr;
    if (chosen) {
        name = new QLabel(accountName_.value_or(QString()));
        name->setObjectName(QStringLiteral("quickAccountName"));
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge, hmColors(this)[u"ink"]);
    }
    accountBox_->setContent(name, uiTexts().selectAccount());
    // Only an account with an id can be cleared; a bare name keeps the drop-down arrow.
    accountBox_->setClearable(accountId_.has_value());
}

void QuickClientCreateDialog::refreshButtons() {
    cancel_->setEnabled(!submitting_);
    create_->setEnabled(!submitting_);
    create_->setText(submitting_ ? QString() : uiTexts().create());
    createSpinner_->setVisible(submitting_);
}

QCoro::Task<> QuickClientCreateDialog::preselectAccountMatching(QString name) {
    QPointer<QuickClientCreateDialog> self(this);
    try {
        const auto accounts = co_await state::settledValue(container_, accountsListProvider);
        if (!self || self->closed_ || !accounts.hasValue()) co_return;
        if (const std::optional<Account> match = accountMatchingTypedName(accounts.value(), name)) {
            self->accountId_ = match->id;
            self->accountName_ = match->name;
            self->refreshAccount();
        }
    } catch (...) {
        // A failed account list simply leaves the account unchosen.
    }
}

QCoro::Task<> QuickClientCreateDialog::showAccountPicker() {
    QPointer<QuickClientCreateDialog> self(this);
    const auto accounts = co_await state::settledValue(container_, accountsListProvider);
    if (!self || self->closed_ || !accounts.hasValue() || accounts.hasError()) co_return;
    auto picked = std::make_shared<std::optional<Account>>();
    const QList<Account> list = accounts.value();
    const AppBottomSheet::Builder builder = [list, picked](AppBottomSheet* sheet) {
        return new AccountPickerSheet(list, [sheet, picked](const Account& account) {
            *picked = account;
            sheet->finish(QVariant(true));
        });
    };
    co_await AppBottomSheet::show(this, builder);
    if (!self || self->closed_ || !*picked) co_return;
    self->accountId_ = (*picked)->id;
    self->accountName_ = (*picked)->name;
    self->refreshAccount();
}

void QuickClientCreateDialog::onNameChanged(const QString& text) {
    debounce_.stop();
    debounce_.disconnect(this);
    const quint64 generation = ++generation_;
    if (closed_) return;
    if (text.trimmed().isEmpty()) {
        if (!duplicates_.isEmpty() || checking_) {
            duplicates_.clear();
            checking_ = false;
            refreshDuplicates();
        }
        return;
    }
    if (!duplicates_.isEmpty() || checking_) {
        duplicates_.clear();
        checking_ = false;
        refreshDuplicates();
    }
    connect(&debounce_, &QTimer::timeout, this, [this, generation] { runDuplicateCheck(generation); });
    debounce_.start();
}

QCoro::Task<> QuickClientCreateDialog::runDuplicateCheck(quint64 generation) {
    QPointer<QuickClientCreateDialog> self(this);
    const QString name = name_->text().trimmed();
    if (name.isEmpty() || closed_) co_return;
    checking_ = true;
    refreshDuplicates();
    const QList<Client> found = co_await findDuplicateClients(name);
    if (!self || self->closed_ || self->generation_ != generation) co_return;
    self->checking_ = false;
    self->duplicates_ = found;
    self->refreshDuplicates();
}

QCoro::Task<QList<Client>> QuickClientCreateDialog::findDuplicateClients(QString name) {
    if (ClientDuplicateMatcher::normalize(name).size() < 2) co_return QList<Client>();
    QList<Client> candidates;
    const auto loaded = container_.read(clientsProvider);
    if (loaded.hasValue()) {
        candidates = loaded.value();
    } else {
        try {
            const std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
            candidates = co_await repository->getClients();
        } catch (...) {
            co_return QList<Client>();
        }
    }
    co_return ClientDuplicateMatcher::find(candidates, name);
}

void QuickClientCreateDialog::refreshDuplicates() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    clearLayoutLater(duplicateHost_);
    warning_ = nullptr;
    if (checking_) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("duplicateChecking"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(4, 0, 0, 0);
        layout->addWidget(new AppLoader(16));
        auto* text = new QLabel(t.checkingDuplicates());
        styleLabel(text, TextRole::bodySmall, colors[u"muted"]);
        layout->addWidget(text, 1);
        duplicateHost_->addWidget(row);
        return;
    }
    if (duplicates_.isEmpty()) return;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(Glyph::warningAmber, 18, kWarningOrange));
    header->addWidget(icon);
    auto* count = new QLabel(QString::number(duplicates_.size()) + u' ' + t.possibleDuplicates());
    count->setObjectName(QStringLiteral("duplicateCount"));
    styleLabel(count, TextRole::bodyMedium, kWarningOrange, 600);
    header->addWidget(count, 1);
    column->addLayout(header);
    // The rows are whole-width tap targets: no button fill, only the warning's tint under the pointer.
    const QString rowStyle =
        QStringLiteral(
            "QPushButton#duplicateRow { background: transparent; border: none; border-radius: %1px;"
            " padding: 0; min-height: 48px; min-width: 0; text-align: left; }"
            " QPushButton#duplicateRow:hover { background: %2; }")
            .arg(qRound(scaledRadius(this, 8)))
            .arg(AppColors::css(AppColors::withAlpha(kWarningOrange, 0.08)));
    for (int i = 0; i < std::min<int>(kDuplicatesShown, int(duplicates_.size())); ++i) {
        const Client client = duplicates_[i];
        auto* row = new QPushButton;
        row->setObjectName(QStringLiteral("duplicateRow"));
        row->setStyleSheet(rowStyle);
        row->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 4, 4, 4);
        line->setSpacing(10);
        auto* avatar = UserAvatar::xs(QString(), client.name, row);
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(avatar);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(client.name);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyMedium, colors[u"ink"], 700);
        texts->addWidget(name);
        QStringList details;
        for (const std::optional<QString>& part : {client.email, client.phone, client.city})
            if (part && !part->isEmpty()) details << *part;
        if (!details.isEmpty()) {
            auto* detail = new QLabel(details.join(QStringLiteral(" • ")));
            detail->setTextFormat(Qt::PlainText);
            styleLabel(detail, TextRole::bodySmall, colors[u"muted"]);
            texts->addWidget(detail);
        }
        for (int k = 0; k < texts->count(); ++k)
            if (QWidget* w = texts->itemAt(k)->widget()) w->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addLayout(texts, 1);
        auto* select = new QPushButton(t.select());
        select->setProperty("hmVariant", QStringLiteral("text"));
        select->setCursor(Qt::PointingHandCursor);
        line->addWidget(select);
        connect(row, &QPushButton::clicked, this, [this, client] { finish(client); });
        connect(select, &QPushButton::clicked, this, [this, client] { finish(client); });
        column->addWidget(row);
    }
    if (duplicates_.size() > kDuplicatesShown) {
        auto* more = new QLabel(QStringLiteral("+") + QString::number(duplicates_.size() - kDuplicatesShown) +
                                u' ' + t.possibleDuplicates());
        more->setObjectName(QStringLiteral("duplicateMore"));
        styleLabel(more, TextRole::bodySmall, colors[u"muted"]);
        column->addWidget(more);
    }
    warning_ = new GlassAlert(content, kWarningOrange);
    warning_->setObjectName(QStringLiteral("duplicateWarning"));
    duplicateHost_->addWidget(warning_);
}

void QuickClientCreateDialog::onAddressSelected(const AddressDetails& details) {
    if (details.street && !details.street->isEmpty()) street_->lineEdit()->setText(*details.street);
    if (details.city && !details.city->isEmpty()) city_->setText(*details.city);
    if (details.state && !details.state->isEmpty()) state_->setText(*details.state);
    if (const std::optional<QString> zip = details.resolvedPostalCode(); zip && !zip->isEmpty())
        zip_->setText(*zip);
    if (details.latitude && details.longitude) {
        latitude_ = details.latitude;
        longitude_ = details.longitude;
    }
    formattedAddress_ = details.formattedAddress;
}

QCoro::Task<> QuickClientCreateDialog::submit() {
    if (submitting_ || closed_) co_return;
    const bool nameValid = name_->validate();
    const bool emailValid = email_->validate();
    if (!nameValid || !emailValid) co_return;
    QPointer<QuickClientCreateDialog> self(this);
    submitting_ = true;
    refreshButtons();
    ClientFields fields;
    fields.name = name_->text().trimmed();
    fields.email = trimmedOrNone(email_->text());
    fields.phone = phoneValue_ ? trimmedOrNone(*phoneValue_) : std::nullopt;
    fields.accountId = accountId_;
    fields.accountName = accountName_;
    fields.address = trimmedOrNone(street_->text());
    fields.city = trimmedOrNone(city_->text());
    fields.state = trimmedOrNone(state_->text());
    fields.zipCode = trimmedOrNone(zip_->text());
    fields.latitude = latitude_;
    fields.longitude = longitude_;
    fields.formattedAddress = formattedAddress_;
    const std::shared_ptr<ClientsNotifier> notifier = container_.notifier(clientsProvider);
    QString failure;
    try {
        const Client created = co_await notifier->createClient(std::move(fields));
        if (!self || self->closed_) co_return;
        SnackBarHelper::showSuccess(self, uiTexts().clientCreated());
        self->finish(created);
        co_return;
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!self || self->closed_) co_return;
    self->submitting_ = false;
    self->refreshButtons();
    SnackBarHelper::showError(self, failure);
}

QCoro::Task<std::optional<Client>> QuickClientCreateDialog::show(QWidget* context,
                                                                 state::ProviderContainer& container,
                                                                 QuickClientCreateOptions options) {
    auto result = std::make_shared<std::optional<Client>>();
    state::ProviderContainer* shared = &container;
    // Named before the awaited call: a temporary argument of an awaited coroutine call is destroyed twice.
    const AppBottomSheet::Builder builder = [shared, options, result](AppBottomSheet* sheet) {
        sheet->setTopCornerRadius(kSheetCornerRadius);
        auto* dialog =
            new QuickClientCreateDialog(*shared, options, [sheet, result](std::optional<Client> client) {
                *result = std::move(client);
                sheet->finish(result->has_value() ? QVariant(true) : QVariant());
            });
        // A click outside, Escape or a drag down closes the sheet without the dialog's say.
        connect(sheet, &AppBottomSheet::finished, dialog, &QuickClientCreateDialog::dismiss);
        return dialog;
    };
    co_await AppBottomSheet::show(context, builder, 0.92);
    co_return std::optional<Client>(*result);
}

}  // namespace hm
