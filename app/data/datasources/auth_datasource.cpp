#include "data/datasources/auth_datasource.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "core/utils/locale_detector.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

const QString kPlatform = QStringLiteral("windows");

// The object under `key`; a missing one, or one of another kind, fails the reading.
const Json& requiredObject(const Json& object, std::string_view key) {
    const Json* value = Env::find(object, key);
    if (!value || !value->is_object()) Env::typeFailure(key, "expected an object");
    return *value;
}

// The first message of the first field of a 422's "errors", when there is one.
std::optional<QString> firstFieldMessage(const Json& body) {
    const Json* errors = Env::find(body, "errors");
    if (!errors || !errors->is_object() || errors->empty()) return std::nullopt;
    const Json& first = errors->begin().value();
    if (!first.is_array() || first.empty()) return std::nullopt;
    const Json& message = first.front();
    return message.is_string() ? QString::fromStdString(message.get<std::string>())
                               : QString::fromStdString(message.dump());
}

// The readable name of a failure's type, for the developer log.
QString typeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : mangled);
}

// A sign-in answer that carries no usable token cannot start a session.
QString requiredToken(const Json& answer) {
    const QString token = answers::textIfAny(answer, "token").value_or(QString());
    if (token.isEmpty()) throw AppException(QString::fromUtf8(AuthDataSource::kMissingTokenMessage));
    return token;
}

}  // namespace

Json AuthDataSource::unwrap(const Json& body) {
    return Env::unwrapSuccess(Env::body(body));
}

std::shared_ptr<AppException> AuthDataSource::mapTransportError(const TransportError& error) const {
    const std::optional<int> status = error.httpStatus();
    const Json body = error.response() ? error.response()->data : Json();
    const std::optional<QString> message = answers::textIfAny(body, "message");
    if (status == 401)
        return std::make_shared<AppException>(message.value_or(QStringLiteral("Invalid email or password.")));
    if (status == 422) {
        // The field errors travel with the message so the sign-in form can put each under its field.
        std::optional<Json> errors;
        if (body.is_object() && body.contains("errors") && body["errors"].is_object())
            errors = body["errors"];
        if (std::optional<QString> first = firstFieldMessage(body))
            return std::make_shared<AppException>(*first, 422, errors);
        if (message) return std::make_shared<AppException>(*message, 422, errors);
    }
    if (status == 429)
        return std::make_shared<AppException>(
            message.value_or(QStringLiteral("Too many attempts. Please try again later.")));
    return AppException::fromTransportError(error);
}

QCoro::Task<AuthResponse> AuthDataSource::login(QString email, QString password) const {
    try {
        const Json body =
            BodyBuilder().set("email", email).set("password", password).set("platform", kPlatform);
        const HttpResponse response = co_await post(QStringLiteral("/auth/login"), body);
        const Json answer = unwrap(response.data);
        AuthResponse result;
        result.message = answers::textIfAny(answer, "message").value_or(QStringLiteral("Login successful"));
        result.user = AuthUser::fromJson(requiredObject(answer, "user"));
        result.token = requiredToken(answer);
        co_return result;
    } catch (const AppException&) {
        throw;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Auth Error (%1): %2").arg(typeName(e), QString::fromUtf8(e.what())));
    }
    throw AppException(QStringLiteral("Authentication error. Please check your credentials."));
}

QCoro::Task<SocialAuthResult> AuthDataSource::socialLogin(QString idToken, QString name,
                                                          QString nonce) const {
    const std::vector<std::pair<QString, QString>> detected =
        co_await LocaleDetector::detectAllSettingsAsync();
    BodyBuilder body;
    body.set("provider", "apple").set("id_token", idToken).set("nonce", nonce);
    if (!name.isEmpty()) body.set("name", name);
    // No site-analytics client id exists on the desktop, so "ga_client_id" is never sent.
    body.set("platform", kPlatform);
    for (const auto& [key, value] : detected) body.set(key.toStdString(), value);
    const HttpResponse response = co_await post(QStringLiteral("/auth/social/login"), body.build());
    const Json answer = unwrap(response.data);
    SocialAuthResult result;
    result.authResponse.user = AuthUser::fromJson(requiredObject(answer, "user"));
    result.authResponse.token = requiredToken(answer);
    result.needsUserType = answers::isTrue(answer, "needs_user_type");
    result.needsName = answers::isTrue(answer, "needs_name");
    result.needsSettingsConfirmation = answers::isTrue(answer, "needs_settings_confirmation");
    result.authResponse.needsUserType = result.needsUserType;
    result.authResponse.needsName = result.needsName;
    co_return result;
}

QCoro::Task<void> AuthDataSource::logout() const {
    const std::shared_ptr<ApiClient> client = apiClient();
    try {
        co_await client->post(QStringLiteral("/auth/logout"));
    } catch (const TransportError& e) {
        debugPrint(QStringLiteral("API logout error (ignored): ") + e.message());
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Logout error: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<AuthUserStatus> AuthDataSource::getCurrentUser() const {
    const HttpResponse response = co_await get(QStringLiteral("/auth/user"));
    const Json answer = unwrap(response.data);
    AuthUserStatus status;
    status.user = AuthUser::fromJson(requiredObject(answer, "user"));
    status.needsUserType = answers::isTrue(answer, "needs_user_type");
    status.needsName = answers::isTrue(answer, "needs_name");
    status.needsSettingsConfirmation = answers::isTrue(answer, "needs_settings_confirmation");
    const Json* settings = Env::find(answer, "settings");
    if (settings && settings->is_object()) status.settings = UserSettings::fromJson(*settings);
    co_return status;
}

QCoro::Task<Json> AuthDataSource::getSettings() const {
    const HttpResponse response = co_await get(QStringLiteral("/auth/settings"));
    co_return Json(requiredObject(unwrap(response.data), "settings"));
}

QCoro::Task<Json> AuthDataSource::updateSettings(Json settings) const {
    const HttpResponse response = co_await put(QStringLiteral("/auth/settings"), std::move(settings));
    co_return Json(requiredObject(unwrap(response.data), "settings"));
}

QCoro::Task<AuthUser> AuthDataSource::updateUserType(UserType userType) const {
    const Json body = BodyBuilder().set("user_type", enumJsonText(userType));
    const HttpResponse response = co_await put(QStringLiteral("/auth/user-type"), body);
    co_return AuthUser::fromJson(requiredObject(unwrap(response.data), "user"));
}

QCoro::Task<AuthUser> AuthDataSource::skipUserType() const {
    const Json body = BodyBuilder().set("skip_settings", true);
    const HttpResponse response = co_await put(QStringLiteral("/auth/user-type"), body);
    co_return AuthUser::fromJson(requiredObject(unwrap(response.data), "user"));
}

QCoro::Task<AuthUser> AuthDataSource::updateProfile(std::optional<QString> avatar, QString email,
                                                    QString name, std::optional<QString> phone) const {
    const Json body =
        BodyBuilder().set("name", name).set("email", email).opt("phone", phone).opt("avatar", avatar);
    const HttpResponse response = co_await put(QStringLiteral("/auth/profile"), body);
    const Json answer = unwrap(response.data);
    co_return AuthUser::fromJson(Env::has(answer, "user") ? requiredObject(answer, "user") : answer);
}

QCoro::Task<void> AuthDataSource::forgotPassword(QString email) const {
    co_await post(QStringLiteral("/auth/forgot-password"), BodyBuilder().set("email", email).build());
}

QCoro::Task<void> AuthDataSource::resetPassword(QString email, QString password, QString passwordConfirmation,
                                                QString token) const {
    const Json body = BodyBuilder()
                          .set("email", email)
                          .set("token", token)
                          .set("password", password)
                          .set("password_confirmation", passwordConfirmation);
    co_await post(QStringLiteral("/auth/reset-password"), body);
}

QCoro::Task<void> AuthDataSource::changePassword(QString currentPassword, QString newPassword,
                                                 QString newPasswordConfirmation) const {
    const Json body = BodyBuilder()
                          .set("current_password", currentPassword)
                          .set("new_password", newPassword)
                          .set("new_password_confirmation", newPasswordConfirmation);
    co_await post(QStringLiteral("/auth/change-password"), body);
}

QCoro::Task<Json> AuthDataSource::requestAccountDeletion() const {
    const HttpResponse response = co_await post(QStringLiteral("/auth/request-deletion"));
    const Json* data = Env::find(response.data, "data");
    co_return data && data->is_object() ? Json(*data) : Json::object();
}

QCoro::Task<void> AuthDataSource::cancelAccountDeletion() const {
    co_await post(QStringLiteral("/auth/cancel-deletion"));
}

const state::Provider<std::shared_ptr<AuthDataSource>>& authDataSourceProvider() {
    static const state::Provider<std::shared_ptr<AuthDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<AuthDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("authDataSourceProvider")});
    return provider;
}

}  // namespace hm
