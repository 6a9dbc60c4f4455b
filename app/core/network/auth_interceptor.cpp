#include "core/network/auth_interceptor.h"

#include "core/network/email_unverified_manager.h"
#include "core/network/secret_masking.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/services/secure_storage_service.h"
#include "core/utils/app_state_tracker.h"
#include "core/utils/facility_scope_cache.h"
#include "core/utils/locale_header_cache.h"
#include "core/utils/maintenance_mode_manager.h"
#include "core/utils/screen_tracker.h"
#include "core/utils/shared_position_cache.h"
#include "core/utils/timezone_header_cache.h"

namespace hm {
namespace {

const QString kAuthToken = QStringLiteral("auth_token");
const QString kUserId = QStringLiteral("user_id");

QByteArray fixed(double value, int digits) {
    return QByteArray::number(value, 'f', digits);
}

bool isSignInPath(const QString& path) {
    return path.contains(u"/auth/login") || path.contains(u"/auth/register") ||
           path.contains(u"/auth/social/login");
}

bool isInfrastructureStatus(int status) {
    return status == 502 || status == 503 || status == 504 || status == 521 || status == 522 || status == 523;
}

QString textOf(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

}  // namespace

AuthInterceptor::AuthInterceptor(SecureStorageService& secureStorage) : secureStorage_(secureStorage) {}

QString AuthInterceptor::headerSafe(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) c = u'-';
    return out;
}

void AuthInterceptor::onRequest(RequestOptions& options) {
    HttpHeaders& headers = options.headers;
    // The token belongs to the backend; a request to any other host never carries it.
    if (const auto& token = TokenInvalidationManager::cachedToken(); token && options.targetsBaseHost())
        headers.set("Authorization", "Bearer " + token->toUtf8());
    const ScreenTracker& screens = ScreenTracker::instance();
    if (const auto screen = screens.currentScreen()) headers.set("X-Screen", headerSafe(*screen).toLatin1());
    if (const auto& route = screens.route()) headers.set("X-Screen-Route", headerSafe(*route).toLatin1());
    headers.set("X-App-State", AppStateTracker::instance().isForeground() ? "foreground" : "background");
    if (const auto facility = FacilityScopeCache::activeFacilityId(); facility && !facility->isEmpty())
        headers.set("X-Facility-Id", facility->toUtf8());
    const auto latitude = SharedPositionCache::latitude();
    const auto longitude = SharedPositionCache::longitude();
    if (latitude && longitude) {
        headers.set("X-Latitude", fixed(*latitude, 7));
        headers.set("X-Longitude", fixed(*longitude, 7));
        if (const auto accuracy = SharedPositionCache::accuracy())
            headers.set("X-Accuracy", fixed(*accuracy, 2));
    }
    if (const auto& locale = LocaleHeaderCache::localeHeader();
        locale && !locale->isEmpty() && !headers.contains("Accept-Language"))
        headers.set("Accept-Language", locale->toUtf8());
    if (const auto& zone = TimezoneHeaderCache::timezoneHeader();
        zone && !zone->isEmpty() && !headers.contains("X-Timezone"))
        headers.set("X-Timezone", zone->toUtf8());
}

QCoro::Task<ErrorOutcome> AuthInterceptor::onError(TransportError error) {
    guardError(error);
    co_return ErrorOutcome(std::move(error));
}

void AuthInterceptor::guardError(const TransportError& error) {
    const RequestOptions& request = error.requestOptions();
    const std::optional<HttpResponse>& response = error.response();
    const int status = response ? response->statusCode : 0;

    if (status == 401) {
        const QByteArray authorization = request.headers.value("Authorization");
        if (isSignInPath(request.path) || !request.headers.contains("Authorization") ||
            TokenInvalidationManager::isInGracePeriod())
            return;
        resolveRejectedToken(QString::fromUtf8(authorization));
    }
    if (status == 403 && response->data.is_object() && EmailUnverifiedManager::handle(response->data)) return;
    if (status == 503) {
        const Json& body = response->data;
        const bool hasCode = body.is_object() && body.contains("error_code") && !body["error_code"].is_null();
        if (!hasCode) MaintenanceModeManager::notifyMaintenance();
    }
    if (response && status >= 500 && !isInfrastructureStatus(status) && !request.path.contains(u"/support") &&
        !isTransientDeployError(response->data.is_null() ? std::nullopt
                                                         : std::optional<Json>(response->data))) {
        UnexpectedErrorContext context;
        context.method = QString::fromLatin1(request.method);
        context.path = maskSecretLocation(request.path);
        context.statusCode = status;
        // Payment, credential and settings bodies never travel in a ticket; other bodies lose their secrets.
        if (!isSensitivePath(request.path) && request.body.json())
            context.requestData = maskSecrets(*request.body.json());
        if (!response->data.is_null()) context.responseData = maskSecrets(response->data);
        if (!error.message().isEmpty()) context.message = error.message();
        UnexpectedErrorManager::notify(context);
    }
}

QCoro::Task<void> AuthInterceptor::resolveRejectedToken(QString authorization) {
    const qsizetype bearer = authorization.indexOf(u"Bearer ");
    const QString rejected = bearer >= 0 ? authorization.remove(bearer, 7) : authorization;
    SecureStorageService& store = secureStorage_;
    const std::optional<QString> stored = co_await store.read(kAuthToken);
    if (storedTokenSupersedes(rejected, stored)) {
        const std::optional<QString> storedUser = co_await store.read(kUserId);
        if (sameUser(TokenInvalidationManager::cachedUserId(), storedUser)) {
            TokenInvalidationManager::setToken(stored, storedUser);
            co_return;
        }
        TokenInvalidationManager::notifyInvalidation();
        co_return;
    }
    co_await store.remove(kAuthToken);
    co_await store.remove(kUserId);
    TokenInvalidationManager::notifyInvalidation();
}

bool AuthInterceptor::sameUser(const std::optional<QString>& cachedUserId,
                               const std::optional<QString>& storedUserId) {
    return cachedUserId && !cachedUserId->isEmpty() && storedUserId && *cachedUserId == *storedUserId;
}

bool AuthInterceptor::storedTokenSupersedes(const QString& rejectedToken,
                                            const std::optional<QString>& storedToken) {
    return storedToken && !storedToken->isEmpty() && *storedToken != rejectedToken;
}

bool AuthInterceptor::isTransientDeployError(const std::optional<Json>& body) {
    if (!body) return false;
    QString text;
    if (body->is_object()) {
        const auto message = body->find("message");
        if (message != body->end()) text = textOf(*message);
    } else {
        text = textOf(*body);
    }
    return (text.contains(u"Permission denied") && text.contains(u"laravel.log")) ||
           (text.contains(u"bootstrap/cache") && text.contains(u"Failed to open stream")) ||
           (text.contains(u"routes-v7.php") && text.contains(u"No such file or directory"));
}

}  // namespace hm
