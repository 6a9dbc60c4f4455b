#include "data/datasources/settings_datasource.h"

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

QString email(const QString& companyId, const char* suffix = "") {
    return ApiConstants::emailTemplateSettings(companyId) + QLatin1String(suffix);
}

QString sms(const QString& companyId, const char* suffix = "") {
    return ApiConstants::smsSettings(companyId) + QLatin1String(suffix);
}

// The envelope unwrapped; a body that is no object fails with `message`.
Json unwrapped(const HttpResponse& response, const char* message) {
    if (!response.data.is_object()) throw AppException(QString::fromLatin1(message));
    return Env::unwrapSuccess(response.data);
}

QString htmlOf(const Json& level) {
    const Json* html = Env::find(level, "html");
    if (!html || html->is_null()) return {};
    if (!html->is_string()) Env::typeFailure("html", "expected text");
    return QString::fromStdString(html->get<std::string>());
}

EmailSettings settingsOf(const HttpResponse& response) {
    const char* kInvalid = "Invalid email settings response format";
    const Json level = unwrapped(response, kInvalid);
    const Json* settings = Env::find(level, "settings");
    if (!settings || !settings->is_object()) throw AppException(QString::fromLatin1(kInvalid));
    return EmailSettings::fromJson(*settings);
}

// A test send fails when an object answer does not say "success": true.
void checkTestSent(const HttpResponse& response, const char* fallback) {
    if (!response.data.is_object() || answers::isTrue(response.data, "success")) return;
    throw AppException(answers::textIfAny(response.data, "message").value_or(QString::fromLatin1(fallback)));
}

// "data" when present and not null, else the body.
const Json& dataOrSelf(const Json& level) {
    const Json* data = Env::find(level, "data");
    return data && !data->is_null() ? *data : level;
}

QStringList verifiedNumbers(const HttpResponse& response) {
    const Json* data = response.data.is_object() ? Env::find(response.data, "data") : nullptr;
    if (data && data->is_array()) return Env::texts(data);
    if (data && data->is_object()) return Env::texts(Env::find(*data, "sandbox_verified_numbers"));
    return {};
}

}  // namespace

QCoro::Task<EmailSettingsResponse> SettingsDataSource::getEmailSettings(QString companyId) const {
    const HttpResponse response = co_await get(email(companyId));
    co_return EmailSettingsResponse::fromJson(unwrapped(response, "Invalid email settings response format"));
}

QCoro::Task<EmailSettings> SettingsDataSource::updateEmailSettings(QString companyId, Json settings) const {
    const HttpResponse response = co_await put(email(companyId), std::move(settings));
    co_return settingsOf(response);
}

QCoro::Task<EmailSettings> SettingsDataSource::resetEmailSettings(QString companyId) const {
    const HttpResponse response = co_await post(email(companyId, "/reset"));
    co_return settingsOf(response);
}

QCoro::Task<QString> SettingsDataSource::getEmailPreview(QString companyId,
                                                         std::optional<Json> overrideSettings) const {
    RequestBody body;
    if (overrideSettings) body = Json{{"settings", std::move(*overrideSettings)}};
    const HttpResponse response = co_await post(email(companyId, "/preview"), std::move(body));
    co_return htmlOf(unwrapped(response, "Invalid preview response format"));
}

QCoro::Task<QString> SettingsDataSource::getEmailWrapper(QString companyId) const {
    const HttpResponse response = co_await get(email(companyId, "/wrapper"));
    co_return htmlOf(unwrapped(response, "Invalid wrapper response format"));
}

QCoro::Task<QString> SettingsDataSource::uploadEmailLogo(QString companyId, QByteArray bytes,
                                                         QString fileName) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("logo"), fileName, bytes);
    const HttpResponse response = co_await post(email(companyId, "/upload-logo"), std::move(form));
    const QString failed = QStringLiteral("Failed to upload logo");
    if (!response.data.is_object() || !answers::isTrue(response.data, "success")) throw AppException(failed);
    const Json level = Env::dataIfObject(response.data);
    const std::optional<QString> url = answers::textIfAny(level, "url");
    if (!url) throw AppException(failed);
    co_return *url;
}

QCoro::Task<void> SettingsDataSource::removeEmailLogo(QString companyId) const {
    co_await del(email(companyId, "/logo"));
}

QCoro::Task<void> SettingsDataSource::sendTestEmail(QString companyId, QString address) const {
    const Json body = BodyBuilder().set("email", address);
    const HttpResponse response = co_await post(email(companyId, "/send-test"), body);
    checkTestSent(response, "Failed to send test email");
}

QCoro::Task<SmtpSettings> SettingsDataSource::updateSmtpSettings(QString companyId, Json server) const {
    const HttpResponse response = co_await put(email(companyId, "/smtp"), std::move(server));
    const Json* smtp = Env::find(dataOrSelf(Env::body(response.data)), "smtp");
    if (!smtp || !smtp->is_object()) Env::typeFailure("smtp", "expected an object");
    co_return SmtpSettings::fromJson(*smtp);
}

QCoro::Task<void> SettingsDataSource::deleteSmtpSettings(QString companyId) const {
    co_await del(email(companyId, "/smtp"));
}

QCoro::Task<void> SettingsDataSource::testSmtpSettings(QString companyId) const {
    co_await post(email(companyId, "/smtp/test"));
}

QCoro::Task<Json> SettingsDataSource::getSmsSettings(QString companyId) const {
    const HttpResponse response = co_await get(sms(companyId));
    if (!response.data.is_object())
        throw AppException(QStringLiteral("Invalid SMS settings response format"));
    const Json& level = dataOrSelf(response.data);
    if (!level.is_object()) Env::typeFailure("data", "expected an object");
    co_return Json(level);
}

QCoro::Task<Json> SettingsDataSource::updateSmsSettings(QString companyId, bool enabled,
                                                        QStringList events) const {
    const Json body = BodyBuilder().set("enabled", enabled).set("events", events);
    const HttpResponse response = co_await put(sms(companyId), body);
    if (!response.data.is_object())
        throw AppException(QStringLiteral("Invalid SMS settings response format"));
    const Json& level = dataOrSelf(response.data);
    const Json* settings = Env::find(level, "settings");
    const Json& result = settings && !settings->is_null() ? *settings : level;
    if (!result.is_object()) Env::typeFailure("settings", "expected an object");
    co_return Json(result);
}

QCoro::Task<void> SettingsDataSource::requestSandboxVerification(QString companyId, QString phone) const {
    const Json body = BodyBuilder().set("phone", phone);
    co_await post(sms(companyId, "/sandbox/request-verification"), body);
}

QCoro::Task<QStringList> SettingsDataSource::confirmSandboxVerification(QString companyId, QString phone,
                                                                        QString code) const {
    const Json body = BodyBuilder().set("phone", phone).set("code", code);
    const HttpResponse response = co_await post(sms(companyId, "/sandbox/confirm-verification"), body);
    co_return verifiedNumbers(response);
}

QCoro::Task<QStringList> SettingsDataSource::removeSandboxVerifiedNumber(QString companyId,
                                                                         QString phone) const {
    const Json body = BodyBuilder().set("phone", phone);
    const HttpResponse response = co_await del(sms(companyId, "/sandbox/verified-numbers"), body);
    co_return verifiedNumbers(response);
}

QCoro::Task<void> SettingsDataSource::sendTestSms(QString companyId, QString phone) const {
    const Json body = BodyBuilder().set("phone", phone);
    const HttpResponse response = co_await post(sms(companyId, "/send-test"), body);
    checkTestSent(response, "Failed to send test SMS");
}

const state::Provider<std::shared_ptr<SettingsDataSource>>& settingsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SettingsDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SettingsDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("settingsDataSourceProvider")});
    return provider;
}

}  // namespace hm
