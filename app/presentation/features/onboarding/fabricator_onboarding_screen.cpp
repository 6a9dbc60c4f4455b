#include "presentation/features/onboarding/fabricator_onboarding_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/log/debug_console.h"
#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/models/company.h"
#include "data/repositories/company_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/onboarding/fabricator_onboarding_state.h"
#include "presentation/features/onboarding/feature_interest_catalog.h"
#include "presentation/features/onboarding/feature_picker_page.h"
#include "presentation/features/onboarding/onboarding_intro_page.h"
#include "presentation/features/onboarding/onboarding_modules_page.h"
#include "presentation/features/permissions/permission_next_page.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// One shortcut of the closing page; the whole row is the button.
class PickRow : public QFrame {
public:
    PickRow(const FeatureInterest& entry, std::function<void()> onTap, QWidget* parent)
        : QFrame(parent), onTap_(std::move(onTap)) {
        const ColorScheme& scheme = AppTheme::current().scheme;
        setObjectName(QStringLiteral("pickRow-") + entry.key);
        setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(16, 10, 12, 10);
        line->setSpacing(12);
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(entry.icon, 22, scheme.primary));
        line->addWidget(icon);
        auto* label = new QLabel(entry.label, this);
        label->setTextFormat(Qt::PlainText);
        styleLabel(label, TextRole::bodyLarge);
        line->addWidget(label, 1);
        auto* chevron = new QLabel(this);
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 22, scheme.onSurfaceVariant));
        line->addWidget(chevron);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

FabricatorOnboardingScreen::FabricatorOnboardingScreen(state::ProviderContainer& container,
                                                       FabricatorOnboardingServices services,
                                                       const state::NotifierProvider<AuthNotifier>* auth,
                                                       QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , services_(std::move(services))
    , auth_(auth ? *auth : authProvider)
    , steps_(fabricatorOnboardingSteps(uiTexts())) {
    setObjectName(QStringLiteral("FabricatorOnboardingScreen"));
    if (!services_.go) services_.go = goFromShell;
    if (!services_.push) services_.push = pushFromShell;
    const AppLocalizations& l10n = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;

    // The recommended features start picked, in catalogue order.
    const QList<FeatureInterest> catalog = featureInterestCatalog(l10n);
    for (const FeatureInterest& entry : catalog)
        if (entry.recommended) picks_.append(entry.key);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(8);

    auto* bar = new QHBoxLayout;
    back_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("onboardingBack"));
    back_->setProperty("hmVariant", QStringLiteral("icon"));
    back_->setFlat(true);
    back_->setIcon(glyphIcon(Glyph::arrowBack, 24, scheme.onSurface));
    back_->setFixedSize(40, 40);
    QSizePolicy keepSpace = back_->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    back_->setSizePolicy(keepSpace);
    connect(back_, &QPushButton::clicked, this, [this] { previousPage(); });
    bar->addWidget(back_);
    bar->addStretch(1);
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("onboardingCounter"));
    styleLabel(counter_, TextRole::labelLarge, scheme.onSurfaceVariant);
    bar->addWidget(counter_);
    bar->addStretch(1);
    skip_ = new QPushButton(l10n.skip(), this);
    skip_->setObjectName(QStringLiteral("onboardingSkip"));
    skip_->setProperty("hmVariant", QStringLiteral("text"));
    skip_->setFlat(true);
    connect(skip_, &QPushButton::clicked, this, [this] { completeOnboarding(); });
    bar->addWidget(skip_);
    column->addLayout(bar);

    pages_ = new QStackedWidget(this);
    for (int i = 0; i + 1 < int(steps_.size()); ++i) pages_->addWidget(new OnboardingIntroPage(steps_[i]));
    picker_ = new FeaturePickerPage(catalog, [this](const QString& key) { togglePick(key); });
    picker_->setPicked(picks_);
    pages_->addWidget(picker_);
    // The module switches are built on first visit, from the session of that moment.
    modulesSlot_ = new QWidget;
    new QVBoxLayout(modulesSlot_);
    modulesSlot_->layout()->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(modulesSlot_);
    closing_ = new OnboardingIntroPage(steps_.last());
    pages_->addWidget(closing_);
    column->addWidget(pages_, 1);

    auto* dots = new QHBoxLayout;
    dots->setSpacing(6);
    dots->addStretch(1);
    for (int i = 0; i < pageCount(); ++i) {
        auto* dot = new QWidget(this);
        dot->setObjectName(QStringLiteral("onboardingDot"));
        dot->setAttribute(Qt::WA_StyledBackground);
        dots_.append(dot);
        dots->addWidget(dot);
    }
    dots->addStretch(1);
    column->addLayout(dots);
    column->addSpacing(8);

    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("onboardingNext"));
    next_->setProperty("hmVariant", QStringLiteral("filled"));
    next_->setMinimumHeight(48);
    next_->setLayoutDirection(Qt::RightToLeft);  // the arrow follows the text
    connect(next_, &QPushButton::clicked, this, [this] { nextPage(); });
    column->addWidget(next_);

    showPage(0);
}

FabricatorOnboardingScreen::~FabricatorOnboardingScreen() {
    *alive_ = false;
}

void FabricatorOnboardingScreen::showPage(int index) {
    const AppLocalizations& l10n = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    current_ = index;
    if (index == int(steps_.size())) showModules();
    if (index == int(steps_.size()) + 1) closing_->setFooter(buildPicksList());
    pages_->setCurrentIndex(index);
    back_->setVisible(index >= 1);
    counter_->setText(QString::number(index + 1) + QStringLiteral(" / ") + QString::number(pageCount()));
    const bool last = index == int(steps_.size()) + 1;
    next_->setText(last ? l10n.getStarted() : l10n.next());
    next_->setIcon(glyphIcon(last ? Glyph::checkCircle : Glyph::arrowForward, 20, scheme.onPrimary));
    QColor faint = scheme.primary;
    faint.setAlphaF(0.25);
    for (int i = 0; i < dots_.size(); ++i) {
        const bool on = i == index;
        dots_[i]->setFixedSize(on ? 24 : 8, 8);
        dots_[i]->setStyleSheet(QStringLiteral("#onboardingDot { background: %1; border-radius: 4px; }")
                                    .arg(on ? scheme.primary.name() : faint.name(QColor::HexArgb)));
    }
}

void FabricatorOnboardingScreen::nextPage() {
    if (current_ < int(steps_.size()) + 1) {
        showPage(current_ + 1);
        return;
    }
    completeOnboarding();
}

void FabricatorOnboardingScreen::previousPage() {
    if (current_ > 0) showPage(current_ - 1);
}

void FabricatorOnboardingScreen::togglePick(const QString& key) {
    if (!picks_.removeOne(key)) picks_.append(key);
    picker_->setPicked(picks_);
}

void FabricatorOnboardingScreen::fixModules() {
    if (initialDisabled_) return;
    const std::optional<AuthUser> user = container_.read(auth_).user;
    initialDisabled_ = user && user->company ? user->company->disabledModules : QStringList();
    disabledModules_ = *initialDisabled_;
}

void FabricatorOnboardingScreen::showModules() {
    fixModules();
    if (!modulesSlot_->layout()->isEmpty()) return;
    modulesSlot_->layout()->addWidget(new OnboardingModulesPage(
        disabledModules_, [this](const QString& key, bool on) { setModuleOn(key, on); }));
}

void FabricatorOnboardingScreen::setModuleOn(const QString& key, bool on) {
    if (on)
        disabledModules_.removeAll(key);
    else if (!disabledModules_.contains(key))
        disabledModules_.append(key);
}

std::optional<QString> FabricatorOnboardingScreen::companyId() const {
    const std::optional<AuthUser> user = container_.read(auth_).user;
    if (!user || !user->company || user->company->id.isEmpty()) return std::nullopt;
    return user->company->id;
}

QWidget* FabricatorOnboardingScreen::buildPicksList() {
    if (picks_.isEmpty()) return nullptr;
    const AppLocalizations& l10n = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("onboardingPicks"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(6);
    auto* heading = new QLabel(l10n.onboardingYourPicks(), list);
    styleLabel(heading, TextRole::titleMedium, {}, 600);
    column->addWidget(heading);
    auto* hint = new QLabel(l10n.onboardingYourPicksSubtitle(), list);
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodyMedium, scheme.onSurfaceVariant);
    column->addWidget(hint);
    auto* box = new QFrame(list);
    box->setObjectName(QStringLiteral("onboardingPicksBox"));
    box->setStyleSheet(QStringLiteral("#onboardingPicksBox { border: 1px solid %1; border-radius: 12px; }")
                           .arg(scheme.outlineVariant.name()));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    // Catalogue order, not the order picked; the company's id goes into the company-files shortcut.
    for (const FeatureInterest& entry : featureInterestCatalog(l10n, companyId())) {
        if (!picks_.contains(entry.key)) continue;
        rows->addWidget(new PickRow(
            entry, [this, route = entry.route] { completeOnboarding(route); }, box));
    }
    column->addWidget(box);
    return list;
}

QCoro::Task<void> FabricatorOnboardingScreen::saveFeatureInterests() {
    const std::optional<QString> company = companyId();
    if (picks_.isEmpty() || !company) co_return;
    std::shared_ptr<SettingsRepository> repository =
        services_.settings ? services_.settings : container_.read(settingsRepositoryProvider());
    const QString id = *company;
    const QStringList keys = picks_;
    try {
        co_await repository->saveFeatureInterests(id, keys);
    } catch (...) {
        debugPrint(QStringLiteral("Failed to save feature interests: ") +
                   state::errorMessageOf(std::current_exception()));
    }
}

QCoro::Task<void> FabricatorOnboardingScreen::saveDisabledModules() {
    fixModules();
    const QStringList initial = *initialDisabled_;
    const QStringList chosen = disabledModules_;
    const bool unchanged =
        chosen.size() == initial.size() &&
        std::all_of(initial.begin(), initial.end(), [&](const QString& key) { return chosen.contains(key); });
    const std::optional<QString> company = companyId();
    if (unchanged || !company) co_return;
    std::shared_ptr<CompanyRepository> repository =
        services_.companies ? services_.companies : container_.read(companyRepositoryProvider());
    std::shared_ptr<AuthNotifier> auth = container_.notifier(auth_);
    Json body = Json::object();
    body["disabled_modules"] = Json::array();
    for (const QString& key : chosen) body["disabled_modules"].push_back(key.toStdString());
    const qint64 id = company->toLongLong();
    try {
        const Company saved = co_await repository->updateCompany(id, body, std::nullopt, std::nullopt, false);
        auth->updateCompanyFromModel(saved);
    } catch (...) {
        debugPrint(QStringLiteral("Failed to save disabled modules: ") +
                   state::errorMessageOf(std::current_exception()));
    }
}

QCoro::Task<void> FabricatorOnboardingScreen::completeOnboarding(std::optional<QString> thenPush) {
    QPointer<FabricatorOnboardingScreen> self(this);
    const std::shared_ptr<bool> alive = alive_;
    state::ProviderContainer& container = container_;
    const state::NotifierProvider<AuthNotifier>& auth = auth_;
    const FabricatorOnboardingServices services = services_;
    finishing_ = true;
    co_await saveFeatureInterests();
    if (*alive) co_await saveDisabledModules();
    container.notifier(fabricatorOnboardingNotifierProvider)->completeOnboarding();
    if (!*alive || !self) co_return;
    finishing_ = false;
    services.go(permissionNextPage(signin::toSessionState(container.read(auth))));
    if (thenPush) services.push(*thenPush);
}

}  // namespace hm
