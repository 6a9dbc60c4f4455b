#include "presentation/features/account_form/account_form_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/tax_rate_repository.h"
#include "data/state/crm/account_types_state.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/pricing_settings_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

using L = AppLocalizations;

}  // namespace

AccountFormScreen::AccountFormScreen(state::ProviderContainer& container, AccountNavigation navigation,
                                     std::optional<Account> account, std::optional<EntityPrefillData> prefill,
                                     AccountFormServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , nav_(std::move(navigation))
    , account_(std::move(account))
    , services_(std::move(services))
    , state_(AccountFormState::start(account_, prefill))
    , body_(nullptr)
    , barHost_(new QVBoxLayout) {
    setObjectName(QStringLiteral("accountFormScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new QLabel(isEditing() ? uiText(&L::editAccount, "Edit Account")
                                         : uiText(&L::newAccount, "New Account"));
    title->setObjectName(QStringLiteral("accountFormTitle"));
    title->setContentsMargins(16, 12, 16, 8);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    layout->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(16, 16, 16, 32);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    layout->addLayout(barHost_);

    // Saving closes the form, so "save" and "save and close" are the same action here.
    auto saveFromKeys = [this] {
        if (!saving_) submit();
    };
    new FormShortcutsWrapper(this, {saveFromKeys, saveFromKeys});
    typesWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountTypesProvider, [this](const auto&) { rebuild(); }));
    pricingWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(pricingSettingsProvider, [this](const auto&) { rebuild(); }));
    loadCompanyLists();
    rebuild();
}

AccountFormScreen::~AccountFormScreen() {
    if (typesWatch_) typesWatch_->close();
    if (pricingWatch_) pricingWatch_->close();
}

QString AccountFormScreen::currencyCode() const {
    const auto settings = container_.read(userSettingsProvider);
    const UserSettings* value = settings.valueOrNull();
    return value && !value->currency.isEmpty() ? value->currency : QStringLiteral("USD");
}

void AccountFormScreen::loadCompanyLists() {
    const std::optional<QString> companyId = container_.read(currentCompanyIdProvider);
    if (!companyId) return;
    auto taxes = container_.read(taxRateRepositoryProvider());
    [](QPointer<AccountFormScreen> self, std::shared_ptr<TaxRateRepository> taxes,
       state::ProviderContainer* container, QString companyId) -> QCoro::Task<> {
        std::optional<QList<TaxRate>> rates;
        try {
            rates = co_await taxes->getTaxRates(companyId);
        } catch (...) {
        }
        if (!self) co_return;
        self->taxRates_ = rates;
        self->taxRatesFailed_ = !rates;
        std::optional<QList<TeamMember>> members;
        try {
            auto load = state::loadedValue(*container, teamMembersProvider(companyId));
            members = co_await std::move(load);
        } catch (...) {
        }
        if (!self) co_return;
        self->members_ = members;
        self->membersFailed_ = !members;
        self->rebuild();
    }(QPointer<AccountFormScreen>(this), taxes, &container_, *companyId);
}

void AccountFormScreen::rebuild() {
    if (isEditing() && !moneyFilled_) {
        state_.fillMoney(*account_, currencyCode());
        moneyFilled_ = true;
    }
    validated_.clear();
    clearLayoutLater(body_);
    const int width = layoutWidth_ > 0 ? layoutWidth_ : this->width();
    const bool paired = width >= kPairedFrom;
    auto* wrap = new QWidget;
    wrap->setMaximumWidth(1100);
    auto* outer = new QVBoxLayout(wrap);
    outer->setContentsMargins(0, 0, 0, 0);
    if (width >= kTwoColumnsFrom) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(16);
        auto* left = new QVBoxLayout;
        left->setSpacing(16);
        left->addWidget(basicCard(paired));
        left->addWidget(addressCard());
        left->addStretch(1);
        auto* right = new QVBoxLayout;
        right->setSpacing(16);
        right->addWidget(pricingCard());
        right->addWidget(commissionCard());
        right->addWidget(notesCard());
        right->addStretch(1);
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        outer->addLayout(columns);
    } else {
        outer->setSpacing(16);
        for (QWidget* card : {basicCard(paired), addressCard(), pricingCard(), commissionCard(), notesCard()})
            outer->addWidget(card);
    }
    // One widget per rebuild, so the next rebuild takes all of it away.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(wrap, 100);
    row->addStretch(1);
    body_->addWidget(holder);
    holder->show();
    body_->addStretch(1);

    clearLayoutLater(barHost_);
    SaveButtonBarOptions bar;
    bar.onSave = [this] { submit(); };
    bar.saving = saving_;
    bar.label = isEditing() ? uiText(&L::saveChanges, "Save Changes") : QString();
    bar.maxWidth = 1100;
    saveBar_ = new SaveButtonBar(bar);
    saveBar_->setObjectName(QStringLiteral("accountFormSaveBar"));
    barHost_->addWidget(saveBar_);
    saveBar_->show();
}

void AccountFormScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int before = layoutWidth_;
    layoutWidth_ = event->size().width();
    const auto band = [](int w) { return w >= kTwoColumnsFrom ? 2 : w >= kPairedFrom ? 1 : 0; };
    if (band(before) != band(layoutWidth_)) rebuild();
}

bool AccountFormScreen::validate() {
    bool ok = true;
    for (AppFormField* field : validated_) ok = field->validate() && ok;
    return ok;
}

QCoro::Task<> AccountFormScreen::submit() {
    if (saving_ || !validate()) co_return;
    saving_ = true;
    rebuild();
    QPointer<AccountFormScreen> self(this);
    auto notifier = container_.notifier(accountsProvider);
    const AccountFields fields = state_.fields();
    std::optional<Account> created;
    std::exception_ptr failure;
    try {
        if (isEditing()) {
            const QString id = account_->id;
            const AccountUpdateSwitches switches = state_.updateSwitches();
            co_await notifier->updateAccount(id, fields, switches);
        } else {
            const bool createClient = state_.createClient;
            created = co_await notifier->createAccount(fields, createClient);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    saving_ = false;
    if (failure) {
        rebuild();
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, isEditing() ? uiText(&L::accountUpdatedSuccess, "Account updated successfully")
                          : uiText(&L::accountCreatedSuccess, "Account created successfully"));
    if (nav_.close) nav_.close(isEditing() ? std::any(true) : std::any(*created));
}

AppFormField* AccountFormScreen::textField(const QString& label, QString* target, const QString& helper,
                                           std::optional<char16_t> icon) {
    AppFormFieldOptions options;
    options.label = label;
    options.helperText = helper;
    options.prefixIcon = icon;
    options.onChanged = [target](const QString& text) { *target = text; };
    auto* field = new AppFormField(options);
    field->setText(*target);
    return field;
}

QWidget* AccountFormScreen::switchTile(const QString& title, const QString& subtitle, bool value,
                                       std::function<void(bool)> set) {
    auto* tile = new QWidget;
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 4, 0, 4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* head = new QLabel(title);
    QFont bold = head->font();
    bold.setWeight(QFont::Medium);
    head->setFont(bold);
    texts->addWidget(head);
    auto* sub = new QLabel(subtitle);
    sub->setWordWrap(true);
    sub->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(this)[u"muted"].name()));
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    auto* toggle = new ToggleSwitch;
    toggle->setChecked(value);
    connect(toggle, &QAbstractButton::toggled, this, [this, set](bool on) {
        set(on);
        rebuild();
    });
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return tile;
}

}  // namespace hm
