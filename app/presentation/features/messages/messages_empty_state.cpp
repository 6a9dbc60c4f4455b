#include "presentation/features/messages/messages_empty_state.h"

#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/onboarding/getting_started_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/onboarding/getting_started_l10n.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

namespace {

bool checklistFlag(const Json* record, const char* key) {
    const Json* value = record ? ResponseEnvelope::find(*record, key) : nullptr;
    return value && value->is_boolean() && value->get<bool>();
}

// An id of the checklist as text: the backend sends numbers or texts.
std::optional<QString> checklistId(const Json* record, const char* key) {
    const Json* value = record ? ResponseEnvelope::find(*record, key) : nullptr;
    if (!value) return std::nullopt;
    if (value->is_string() && !value->get<std::string>().empty())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number_integer()) return QString::fromStdString(value->dump());
    return std::nullopt;
}

bool checklistOpenForAdmin(bool isAdmin, const Json* record) {
    return isAdmin && record && record->is_object() && !checklistFlag(record, "dismissed");
}

QString routeWithQuery(const QString& path, const char* key, const std::optional<QString>& value) {
    if (!value) return path;
    QUrlQuery query;
    query.addQueryItem(QString::fromLatin1(key), *value);
    return path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

}  // namespace

std::optional<QString> MessagesEmptyState::estimateRoute(bool isAdmin, const Json* record) {
    if (!checklistOpenForAdmin(isAdmin, record) || !checklistFlag(record, "job") ||
        checklistFlag(record, "estimate"))
        return std::nullopt;
    return routeWithQuery(QStringLiteral("/quotes/create"), "projectId", checklistId(record, "last_job_id"));
}

std::optional<QString> MessagesEmptyState::jobRoute(bool isAdmin, const Json* record) {
    if (!checklistOpenForAdmin(isAdmin, record) || checklistFlag(record, "job")) return std::nullopt;
    return routeWithQuery(QStringLiteral("/projects/create"), "clientId",
                          checklistId(record, "last_client_id"));
}

std::optional<QString> MessagesEmptyState::jobTitle(const Json* record) {
    const Json* value = record ? ResponseEnvelope::find(*record, "last_job_title") : nullptr;
    if (!value || !value->is_string()) return std::nullopt;
    const QString title = QString::fromStdString(value->get<std::string>()).trimmed();
    return title.isEmpty() ? std::nullopt : std::optional<QString>(title);
}

MessagesEmptyState::MessagesEmptyState(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    setObjectName(QStringLiteral("messagesEmptyState"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    watcher_ = new state::Watcher(this);
    const signin::AuthState auth = container_.read(authProvider);
    if (auth.user && auth.user->company) {
        companyId_ = auth.user->company->id;
        isAdmin_ = auth.user->company->isAdmin();
    }
    if (!companyId_.isEmpty()) {
        watcher_->watch(container_, gettingStartedProvider(companyId_),
                        [this](const state::AsyncValue<Json>&) { render(); });
    }
    render();
}

void MessagesEmptyState::render() {
    const AppLocalizations& t = uiTexts();
    const GettingStartedL10n started(t);
    std::optional<Json> record;
    if (!companyId_.isEmpty()) {
        const auto value = container_.read(gettingStartedProvider(companyId_));
        if (value.hasValue()) record = value.value();
    }
    const Json* shown = record ? &*record : nullptr;
    EmptyStateOptions options;
    options.icon = Glyph::chatBubbleOutline;
    options.title = t.noConversations();
    options.actionHeight = 56;
    if (const std::optional<QString> route = estimateRoute(isAdmin_, shown)) {
        options.message = started.messagesEstimateEmpty(jobTitle(shown).value_or(QString()));
        options.actionLabel = started.gsEstimate();
        options.actionIcon = Glyph::requestQuote;
        options.onAction = [location = *route] { navigateFromShell(location, true); };
    } else if (const std::optional<QString> route = jobRoute(isAdmin_, shown)) {
        options.message = started.messagesJobEmpty();
        options.actionLabel = started.gsJob();
        options.actionIcon = Glyph::homeRepair;
        options.onAction = [location = *route] { navigateFromShell(location, true); };
    } else {
        options.message = t.noConversationsDescription();
    }
    delete body_;
    body_ = new EmptyState(options, this);
    layout()->addWidget(body_);
}

}  // namespace hm
