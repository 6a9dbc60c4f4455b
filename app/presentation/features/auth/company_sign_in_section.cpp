#include "presentation/features/auth/company_sign_in_section.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "core/log/debug_console.h"
#include "core/network/network_client_provider.h"
#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "data/datasources/sso_api.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/auth/sso_sign_in.h"
#include "l10n/sso_l10n.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kKey = 0xe0da;  // vpn_key

bool looksLikeAddress(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at > 0 && text.mid(at + 1).contains(QLatin1Char('.'));
}

}  // namespace

CompanySignInSection::CompanySignInSection(state::ProviderContainer& container,
                                           std::shared_ptr<ApiClient> api,
                                           std::shared_ptr<AuthNotifier> notifier,
                                           std::function<void()> onSignedIn, QWidget* parent)
    : QWidget(parent)
    , api_(api ? std::move(api) : container.read(apiClientProvider()))
    , notifier_(std::move(notifier))
    , onSignedIn_(std::move(onSignedIn)) {
    setObjectName(QStringLiteral("CompanySignInSection"));
    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(400);
    connect(debounce_, &QTimer::timeout, this, [this] { discover(pendingEmail_, generation_); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    button_ = new QPushButton(glyphIcon(kKey, 18, AppTheme::current().scheme.primary),
                              SsoL10n::sso(QStringLiteral("sign-in")), this);
    button_->setObjectName(QStringLiteral("CompanySignInButton"));
    button_->setProperty("hmVariant", QStringLiteral("outlined"));
    button_->setMinimumHeight(48);
    button_->setCursor(Qt::PointingHandCursor);
    connect(button_, &QPushButton::clicked, this, &CompanySignInSection::start);
    layout->addWidget(button_);
    note_ = new QLabel(SsoL10n::sso(QStringLiteral("required-note")), this);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    styleLabel(note_, TextRole::bodySmall);
    note_->setProperty("hmTone", QStringLiteral("muted"));
    layout->addWidget(note_);
    refresh();
}

CompanySignInSection::~CompanySignInSection() {
    *alive_ = false;
}

void CompanySignInSection::setDebounceMs(int ms) {
    debounce_->setInterval(ms);
}

bool CompanySignInSection::showsPassword() const {
    return !(Features::enabled(QStringLiteral("sso")) && discovery_.sso && discovery_.required &&
             !discovery_.recovery);
}

void CompanySignInSection::setLoading(bool loading) {
    loading_ = loading;
    button_->setEnabled(!loading_);
}

void CompanySignInSection::refresh() {
    const bool offered = discovery_.sso && discovery_.startUrl && !discovery_.startUrl->isEmpty();
    setVisible(offered);
    note_->setVisible(offered && !showsPassword());
    button_->setEnabled(!loading_);
    emit discoveryChanged();
}

void CompanySignInSection::onEmailChanged(const QString& text) {
    debounce_->stop();
    if (!Features::enabled(QStringLiteral("sso"))) return;
    const QString email = text.trimmed();
    if (looksLikeAddress(email)) {
        ++generation_;
        pendingEmail_ = email;
        debounce_->start();
        return;
    }
    // An answer still on its way belongs to a text that is gone.
    ++generation_;
    if (discovery_.sso) {
        discovery_ = SsoDiscover{};
        refresh();
    }
}

QCoro::Task<void> CompanySignInSection::discover(QString email, int generation) {
    std::weak_ptr<bool> alive = alive_;
    const SsoApi api(api_);
    try {
        const SsoDiscover found = co_await api.discover(email);
        if (!alive.lock() || generation != generation_) co_return;
        discovery_ = found;
    } catch (...) {
        // A failed discovery counts as a company without its own sign-in.
        if (!alive.lock() || generation != generation_) co_return;
        discovery_.sso = false;
        discovery_.required = false;
        discovery_.recovery = false;
    }
    refresh();
}

void CompanySignInSection::start() {
    if (loading_ || !discovery_.startUrl) return;
    const std::optional<QUrl> url = SsoSignIn::begin(*discovery_.startUrl);
    if (!url) {
        debugPrint(QStringLiteral("Company sign-in: the start address is not a web address"));
        return;
    }
    contact_links::launchWebUri(*url);
}

QCoro::Task<void> CompanySignInSection::finish(CompanySignInReturn returned) {
    if (!Features::enabled(QStringLiteral("sso"))) co_return;
    if (returned.code.isEmpty() && returned.error.isEmpty()) co_return;
    std::weak_ptr<bool> alive = alive_;
    // A link anybody could craft: without the state value of a sign-in started here it proves nothing.
    if (!SsoSignIn::acceptReturn(returned.state)) {
        SnackBarHelper::showError(this, SsoSignIn::errorText(QStringLiteral("invalid")));
        co_return;
    }
    if (!returned.error.isEmpty()) {
        SnackBarHelper::showError(this, SsoSignIn::errorText(returned.error));
        co_return;
    }
    const SsoApi api(api_);
    std::shared_ptr<AuthNotifier> notifier = notifier_;
    bool signedIn = false;
    try {
        co_await SsoSignIn::finish(api, *notifier, returned.code);
        signedIn = true;
    } catch (...) {
    }
    if (!alive.lock()) co_return;
    if (!signedIn) {
        notifier->clearError();
        SnackBarHelper::showError(this, SsoSignIn::errorText(QStringLiteral("invalid")));
        co_return;
    }
    if (onSignedIn_) onSignedIn_();
}

}  // namespace hm
