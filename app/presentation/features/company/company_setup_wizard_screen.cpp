#include "presentation/features/company/company_setup_wizard_screen.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/services/cep_lookup_service.h"
#include "core/services/firebase_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/repositories/company_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/company/portal_subdomain_check.h"
#include "presentation/features/onboarding/fabricator_onboarding_state.h"
#include "presentation/shared/state/company_switch.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kWizardColumnWidth = 560;

QPushButton* wizardButton(const QString& text, const QString& variant, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("hmVariant", variant);
    button->setMinimumHeight(44);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* wizardLabel(const QString& text, TextRole role, QWidget* parent, bool muted = false) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    styleLabel(label, role);
    if (muted) label->setProperty("hmTone", QStringLiteral("muted"));
    return label;
}

AppFormField* wizardField(const QString& label, QWidget* parent, const QString& helper = {},
                          const QString& hint = {}) {
    AppFormFieldOptions options;
    options.label = label;
    options.helperText = helper;
    options.hint = hint;
    return new AppFormField(std::move(options), parent);
}

// A return location is followed only when it stays inside the app.
bool isInAppLocation(const QString& location) {
    return location.startsWith(QLatin1Char('/')) && !location.startsWith(QStringLiteral("//")) &&
           !location.contains(QStringLiteral("://"));
}

void putGiven(Json& body, const char* key, const QString& value) {
    const QString trimmed = value.trimmed();
    if (!trimmed.isEmpty()) body[key] = trimmed.toStdString();
}

}  // namespace

CompanySetupWizardScreen::CompanySetupWizardScreen(state::ProviderContainer& container,
                                                   std::optional<QString> next, bool isAdditional,
                                                   std::function<void(const QString&)> go,
                                                   const state::NotifierProvider<AuthNotifier>* auth,
                                                   QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , next_(std::move(next))
    , isAdditional_(isAdditional)
    , go_(std::move(go))
    , auth_(auth ? *auth : authProvider) {
    setObjectName(QStringLiteral("CompanySetupWizardScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    subdomainCheck_ = new PortalSubdomainCheck(
        [this](QString subdomain) -> QCoro::Task<SubdomainCheckResult> {
            const std::shared_ptr<CompanyRepository> repository =
                container_.read(companyRepositoryProvider());
            co_return co_await repository->checkSubdomain(std::nullopt, subdomain);
        },
        this);
    connect(subdomainCheck_, &PortalSubdomainCheck::changed, this, [this] { refreshSubdomainStatus(); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 16, 24, 8);
    header->addWidget(wizardLabel(isAdditional_ ? l10n.createNewCompany() : l10n.setUpCompany(),
                                  TextRole::titleLarge, this),
                      1);
    exit_ = wizardButton(l10n.exit(), QStringLiteral("text"), this);
    connect(exit_, &QPushButton::clicked, this, [this] { requestExit(); });
    header->addWidget(exit_);
    outer->addLayout(header);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    auto* centre = new QHBoxLayout(holder);
    pages_ = new QStackedWidget(holder);
    pages_->setMaximumWidth(kWizardColumnWidth);
    centre->addStretch();
    centre->addWidget(pages_, 100);
    centre->addStretch();
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);

    pages_->addWidget(buildQuickStart());
    pages_->addWidget(buildCreated());
    pages_->addWidget(buildBasics());
    pages_->addWidget(buildAddress());
    pages_->addWidget(buildContact());
    pages_->addWidget(buildPortal());
    pages_->addWidget(buildReview());
    goToStep(Step::quickStart);
}

CompanySetupWizardScreen::~CompanySetupWizardScreen() = default;

QWidget* CompanySetupWizardScreen::buildQuickStart() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addWidget(wizardLabel(l10n.tellUsAboutYourBusiness(), TextRole::headlineSmall, page));
    column->addWidget(wizardLabel(l10n.requiredFieldsToStart(), TextRole::bodyMedium, page, true));
    name_ = wizardField(l10n.companyName(), page, l10n.thisWillBePubliclyVisible(), l10n.yourCompanyName());
    city_ = wizardField(l10n.city(), page);
    state_ = wizardField(l10n.state(), page);
    column->addWidget(name_);
    auto* place = new QHBoxLayout;
    place->setSpacing(12);
    place->addWidget(city_, 2);
    place->addWidget(state_, 1);
    column->addLayout(place);
    column->addWidget(wizardLabel(l10n.quickStartHint(), TextRole::bodySmall, page, true));
    auto* create = wizardButton(l10n.createCompanyAction(), QStringLiteral("filled"), page);
    create->setObjectName(QStringLiteral("createCompanyButton"));
    connect(create, &QPushButton::clicked, this, [this] { createCompany(); });
    column->addWidget(create);
    column->addStretch();
    return page;
}

QWidget* CompanySetupWizardScreen::buildCreated() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addSpacing(24);
    auto* done = wizardLabel(l10n.companySetupComplete(), TextRole::headlineSmall, page);
    done->setAlignment(Qt::AlignCenter);
    column->addWidget(done);
    auto* hint = wizardLabel(l10n.optionalFieldsHelp(), TextRole::bodyMedium, page, true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    auto* more = wizardButton(l10n.addMoreDetails(), QStringLiteral("outlined"), page);
    connect(more, &QPushButton::clicked, this, [this] { goToStep(Step::basics); });
    auto* start = wizardButton(l10n.getStarted(), QStringLiteral("filled"), page);
    start->setObjectName(QStringLiteral("finishSetupButton"));
    connect(start, &QPushButton::clicked, this, [this] { finish(); });
    column->addWidget(start);
    column->addWidget(more);
    column->addStretch();
    return page;
}

QWidget* CompanySetupWizardScreen::stepPage(const QString& title, const QString& subtitle, QWidget* body,
                                            Step back, Step forward) {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addWidget(wizardLabel(title, TextRole::headlineSmall, page));
    if (!subtitle.isEmpty()) column->addWidget(wizardLabel(subtitle, TextRole::bodyMedium, page, true));
    body->setParent(page);
    column->addWidget(body);
    auto* actions = new QHBoxLayout;
    auto* previous = wizardButton(l10n.back(), QStringLiteral("text"), page);
    connect(previous, &QPushButton::clicked, this, [this, back] { goToStep(back); });
    actions->addWidget(previous);
    actions->addStretch();
    if (forward == Step::review) {
        // Skipping the portal address leaves it unset rather than saving a half-typed one.
        auto* skip = wizardButton(l10n.skip(), QStringLiteral("text"), page);
        connect(skip, &QPushButton::clicked, this, [this] {
            subdomain_->setText(QString());
            subdomainCheck_->setText(QString());
            goToStep(Step::review);
        });
        actions->addWidget(skip);
    }
    auto* onward = wizardButton(l10n.next(), QStringLiteral("filled"), page);
    connect(onward, &QPushButton::clicked, this, [this, forward] { goToStep(forward); });
    actions->addWidget(onward);
    column->addLayout(actions);
    column->addStretch();
    return page;
}

QWidget* CompanySetupWizardScreen::buildBasics() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    logoButton_ = wizardButton(l10n.tapToAddLogo(), QStringLiteral("outlined"), body);
    logoButton_->setMinimumHeight(96);
    connect(logoButton_, &QPushButton::clicked, this, [this] { pickLogo(); });
    column->addWidget(logoButton_);
    tradeName_ = wizardField(l10n.tradeName(), body, l10n.tradeNameHelper());
    column->addWidget(tradeName_);
    return stepPage(l10n.tellUsAboutYourBusiness(), l10n.optionalFieldsHelp(), body, Step::created,
                    Step::address);
}

QWidget* CompanySetupWizardScreen::buildAddress() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* why = wizardLabel(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(l10n.whyWeNeedThis().toHtmlEscaped(), l10n.addressHelpsFindCustomers().toHtmlEscaped()),
        TextRole::bodySmall, body, true);
    why->setTextFormat(Qt::RichText);
    column->addWidget(why);
    AppFormFieldOptions zip;
    zip.label = l10n.zipCode();
    zip.onChanged = [this](const QString& text) {
        if (CepLookupService::isValidCepFormat(text)) fillFromCep(text);
    };
    zipCode_ = new AppFormField(std::move(zip), body);
    address_ = wizardField(l10n.businessAddress(), body);
    addressCity_ = wizardField(l10n.city(), body);
    addressState_ = wizardField(l10n.state(), body);
    column->addWidget(zipCode_);
    column->addWidget(address_);
    auto* place = new QHBoxLayout;
    place->setSpacing(12);
    place->addWidget(addressCity_, 2);
    place->addWidget(addressState_, 1);
    column->addLayout(place);
    return stepPage(l10n.whereIsYourBusinessLocated(), QString(), body, Step::basics, Step::contact);
}

QWidget* CompanySetupWizardScreen::buildContact() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    phone_ = wizardField(l10n.phone(), body, l10n.whatsappHelper());
    email_ = wizardField(l10n.businessEmail(), body, l10n.businessEmailHelper());
    column->addWidget(phone_);
    column->addWidget(email_);
    auto* tip =
        wizardLabel(QStringLiteral("<b>%1</b> %2")
                        .arg(l10n.proTip().toHtmlEscaped(), l10n.whatsappRecommendation().toHtmlEscaped()),
                    TextRole::bodySmall, body, true);
    tip->setTextFormat(Qt::RichText);
    column->addWidget(tip);
    return stepPage(l10n.howCanCustomersReachYou(), QString(), body, Step::address, Step::portal);
}

QWidget* CompanySetupWizardScreen::buildPortal() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    AppFormFieldOptions options;
    options.label = l10n.portalSubdomain();
    options.hint = l10n.portalSubdomainHint();
    options.helperText = l10n.onlyLowercaseLettersNumbersHyphens();
    options.onChanged = [this](const QString& text) { subdomainCheck_->setText(text); };
    subdomain_ = new AppFormField(std::move(options), body);
    column->addWidget(subdomain_);
    subdomainStatus_ = wizardLabel(QString(), TextRole::bodyMedium, body);
    subdomainStatus_->setObjectName(QStringLiteral("subdomainStatus"));
    column->addWidget(subdomainStatus_);
    suggestions_ = new QWidget(body);
    new QHBoxLayout(suggestions_);
    suggestions_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(suggestions_);
    return stepPage(l10n.portalSubdomain(), l10n.subdomainOptional(), body, Step::contact, Step::review);
}

QWidget* CompanySetupWizardScreen::buildReview() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addWidget(wizardLabel(l10n.reviewYourInfo(), TextRole::headlineSmall, page));
    column->addWidget(wizardLabel(l10n.makeSureEverythingLooksGood(), TextRole::bodyMedium, page, true));
    reviewText_ = wizardLabel(QString(), TextRole::bodyMedium, page);
    reviewText_->setTextFormat(Qt::RichText);
    reviewText_->setObjectName(QStringLiteral("reviewSummary"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    reviewText_->setStyleSheet(
        QStringLiteral("QLabel#reviewSummary { border: 1px solid %1; border-radius: 12px;"
                       " padding: 16px; }")
            .arg(scheme.outlineVariant.name()));
    column->addWidget(reviewText_);
    auto* actions = new QHBoxLayout;
    auto* previous = wizardButton(l10n.back(), QStringLiteral("text"), page);
    connect(previous, &QPushButton::clicked, this, [this] { goToStep(Step::portal); });
    actions->addWidget(previous);
    actions->addStretch();
    auto* save = wizardButton(l10n.save(), QStringLiteral("filled"), page);
    save->setObjectName(QStringLiteral("saveDetailsButton"));
    connect(save, &QPushButton::clicked, this, [this] { saveDetails(); });
    actions->addWidget(save);
    column->addLayout(actions);
    column->addStretch();
    return page;
}

void CompanySetupWizardScreen::goToStep(Step step) {
    step_ = step;
    if (step == Step::review) refreshReview();
    pages_->setCurrentIndex(static_cast<int>(step));
    // Before the first company exists there is nothing to come back to from the dashboard.
    exit_->setVisible(companyId_.has_value() || isAdditional_);
}

void CompanySetupWizardScreen::setQuickStart(const QString& name, const QString& city, const QString& state) {
    name_->setText(name);
    city_->setText(city);
    state_->setText(state);
}

void CompanySetupWizardScreen::setDetails(const Details& details) {
    tradeName_->setText(details.tradeName);
    zipCode_->setText(details.zipCode);
    address_->setText(details.address);
    addressCity_->setText(details.city);
    addressState_->setText(details.state);
    phone_->setText(details.phone);
    email_->setText(details.email);
    subdomain_->setText(details.subdomain);
}

CompanySetupWizardScreen::Details CompanySetupWizardScreen::details() const {
    return Details{tradeName_->text(),    zipCode_->text(), address_->text(), addressCity_->text(),
                   addressState_->text(), phone_->text(),   email_->text(),   subdomain_->text()};
}

Json CompanySetupWizardScreen::creationBody(const QString& name, const QString& city, const QString& state) {
    Json body = Json::object();
    body["name"] = name.trimmed().toStdString();
    body["city"] = city.trimmed().toStdString();
    body["state"] = state.trimmed().toStdString();
    const QByteArray source = QJsonDocument(QJsonObject::fromVariantMap(GtagService::signupSource()))
                                  .toJson(QJsonDocument::Compact);
    body["signup_source"] = source.toStdString();
    return body;
}

Json CompanySetupWizardScreen::detailsBody(const Details& details) {
    Json body = Json::object();
    putGiven(body, "trade_name", details.tradeName);
    putGiven(body, "zip_code", details.zipCode);
    putGiven(body, "address", details.address);
    putGiven(body, "city", details.city);
    putGiven(body, "state", details.state);
    putGiven(body, "phone", details.phone);
    putGiven(body, "whatsapp", details.phone);
    putGiven(body, "email", details.email);
    putGiven(body, "subdomain", details.subdomain);
    return body;
}

QString CompanySetupWizardScreen::destinationAfterSetup(const std::optional<QString>& next, bool tourDone) {
    if (next && !next->isEmpty() && isInAppLocation(*next)) return *next;
    return tourDone ? QStringLiteral("/today") : QStringLiteral("/fabricator-onboarding");
}

QCoro::Task<bool> CompanySetupWizardScreen::createCompany() {
    if (busy_) co_return false;
    const AppLocalizations& l10n = AppLocalizations::of();
    if (name_->text().trimmed().isEmpty() || city_->text().trimmed().isEmpty() ||
        state_->text().trimmed().isEmpty()) {
        SnackBarHelper::showError(this, l10n.fillNameCityState());
        co_return false;
    }
    const std::weak_ptr<bool> alive = alive_;
    busy_ = true;
    std::exception_ptr failure;
    Company created;
    try {
        const std::shared_ptr<CompanyRepository> repository = container_.read(companyRepositoryProvider());
        created = co_await repository->createCompany(
            creationBody(name_->text(), city_->text(), state_->text()), std::nullopt);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.lock()) co_return false;
    busy_ = false;
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        co_return false;
    }
    companyId_ = created.id;
    // The address step starts from the quick start's answers.
    addressCity_->setText(city_->text().trimmed());
    addressState_->setText(state_->text().trimmed());
    goToStep(Step::created);
    co_return true;
}

QCoro::Task<void> CompanySetupWizardScreen::saveDetails() {
    if (busy_ || !companyId_) co_return;
    const std::weak_ptr<bool> alive = alive_;
    busy_ = true;
    std::exception_ptr failure;
    try {
        const std::shared_ptr<CompanyRepository> repository = container_.read(companyRepositoryProvider());
        (void)co_await repository->updateCompany(companyId_->toLongLong(), detailsBody(details()), logo_,
                                                 std::nullopt, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.lock()) co_return;
    busy_ = false;
    if (failure) {
        // The details stay on screen to try again; the company itself already exists.
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    co_await finish();
}

QCoro::Task<void> CompanySetupWizardScreen::finish() {
    if (busy_ || finished_ || !companyId_) co_return;
    const std::weak_ptr<bool> alive = alive_;
    busy_ = true;
    state::ProviderContainer& container = container_;
    const auto& auth = auth_;
    const bool additional = isAdditional_;
    const QString companyId = *companyId_;
    try {
        if (additional) co_await switchCompany(container, companyId);
    } catch (...) {
        if (alive.lock()) {
            busy_ = false;
            SnackBarHelper::showApiError(this, std::current_exception());
        }
        co_return;
    }
    co_await container.notifier(auth)->checkAuthStatus();
    FirebaseService::logEvent(QStringLiteral("sign_up"),
                              {{QStringLiteral("method"), additional ? QStringLiteral("additional_company")
                                                                     : QStringLiteral("company_setup")}});
    bool tourDone = false;
    try {
        tourDone = co_await state::loadedValue(container, fabricatorOnboardingCompletedProvider);
    } catch (...) {
        tourDone = false;
    }
    if (!alive.lock()) co_return;
    busy_ = false;
    finished_ = true;
    if (go_) go_(destinationAfterSetup(next_, tourDone));
}

QCoro::Task<void> CompanySetupWizardScreen::requestExit() {
    const AppLocalizations& l10n = AppLocalizations::of();
    const std::weak_ptr<bool> alive = alive_;
    ConfirmationOptions options;
    options.title = l10n.exitSetup();
    options.message = l10n.exitSetupConfirmation();
    options.confirmLabel = l10n.exit();
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, options);
    if (!alive.lock() || answer != true) co_return;
    if (companyId_) {
        co_await finish();
        co_return;
    }
    // An additional company that was never created: back to where the user came from.
    if (go_) go_(destinationAfterSetup(next_, true));
}

void CompanySetupWizardScreen::refreshSubdomainStatus() {
    const AppLocalizations& l10n = AppLocalizations::of();
    const ColorScheme& scheme = AppTheme::current().scheme;
    QString text;
    QColor colour = scheme.onSurfaceVariant;
    switch (subdomainCheck_->status()) {
        case PortalSubdomainCheck::Status::idle:
        case PortalSubdomainCheck::Status::failed:
            break;
        case PortalSubdomainCheck::Status::checking:
            text = l10n.subdomainChecking();
            break;
        case PortalSubdomainCheck::Status::available:
            text = l10n.subdomainAvailable();
            colour = QColor(0x2e, 0x7d, 0x32);
            break;
        case PortalSubdomainCheck::Status::taken:
            text = l10n.subdomainTaken();
            colour = scheme.error;
            break;
        case PortalSubdomainCheck::Status::reserved:
            text = l10n.subdomainReserved();
            colour = scheme.error;
            break;
        case PortalSubdomainCheck::Status::invalid:
            text = l10n.subdomainInvalid();
            colour = scheme.error;
            break;
    }
    subdomainStatus_->setText(text);
    subdomainStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    QLayout* row = suggestions_->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const QStringList& offered = subdomainCheck_->suggestions();
    if (offered.isEmpty()) return;
    row->addWidget(wizardLabel(l10n.subdomainSuggestions(), TextRole::bodySmall, suggestions_, true));
    for (const QString& suggestion : offered) {
        auto* chip = wizardButton(suggestion, QStringLiteral("outlined"), suggestions_);
        chip->setMinimumHeight(32);
        connect(chip, &QPushButton::clicked, this, [this, suggestion] {
            subdomain_->setText(suggestion);
            subdomainCheck_->setText(suggestion);
        });
        row->addWidget(chip);
    }
    static_cast<QHBoxLayout*>(row)->addStretch();
}

void CompanySetupWizardScreen::refreshReview() {
    const AppLocalizations& l10n = AppLocalizations::of();
    const Details given = details();
    QStringList rows;
    const auto addRow = [&rows](const QString& label, const QString& value) {
        if (value.trimmed().isEmpty()) return;
        rows << QStringLiteral("<b>%1</b>: %2").arg(label.toHtmlEscaped(), value.trimmed().toHtmlEscaped());
    };
    addRow(l10n.companyName(), name_->text());
    addRow(l10n.tradeName(), given.tradeName);
    addRow(l10n.zipCode(), given.zipCode);
    addRow(l10n.businessAddress(), given.address);
    addRow(l10n.city(), given.city);
    addRow(l10n.state(), given.state);
    addRow(l10n.phone(), given.phone);
    addRow(l10n.businessEmail(), given.email);
    addRow(l10n.portalSubdomain(), given.subdomain);
    reviewText_->setText(rows.join(QStringLiteral("<br>")));
}

QCoro::Task<void> CompanySetupWizardScreen::fillFromCep(QString cep) {
    if (cep == lastCep_) co_return;
    lastCep_ = cep;
    const std::weak_ptr<bool> alive = alive_;
    const std::optional<CepAddress> found = co_await CepLookupService::lookupCep(cep);
    if (!alive.lock() || !found || lastCep_ != cep) co_return;
    if (!found->fullStreet().isEmpty()) address_->setText(found->fullStreet());
    if (!found->city.isEmpty()) addressCity_->setText(found->city);
    if (!found->state.isEmpty()) addressState_->setText(found->state);
    SnackBarHelper::showSuccess(this, AppLocalizations::of().addressAutoFilled());
}

QCoro::Task<void> CompanySetupWizardScreen::pickLogo() {
    const QString path = QFileDialog::getOpenFileName(this, AppLocalizations::of().tapToAddLogo(), QString(),
                                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.webp)"));
    if (path.isEmpty()) co_return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) co_return;
    setLogo(CompanyImage{file.readAll(), QFileInfo(path).fileName()});
    logoButton_->setText(QFileInfo(path).fileName());
}

}  // namespace hm
