#include "data/repositories/email_verification_repository.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json_reader.h"

namespace hm {

EmailVerificationStatus EmailVerificationStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    EmailVerificationStatus status;
    if (std::optional<QString> email = r.optText("email")) {
        status.email = *email;
    } else if (const Json* user = r.find("user"); user && user->is_object()) {
        status.email = JsonReader(*user).optText("email").value_or(QString());
    }
    status.emailVerified = r.flag("email_verified", false);
    (void)r.optDate("email_verified_at");
    return status;
}

SendVerificationResult SendVerificationResult::fromJson(const Json& json) {
    return {JsonReader(json).flag("already_verified", false)};
}

namespace {

QCoro::Task<Json> dataOf(QCoro::Task<HttpResponse> request) {
    const HttpResponse response = co_await std::move(request);
    co_return ResponseEnvelope::data(ResponseEnvelope::body(response.data));
}

}  // namespace

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::getStatus() const {
    QCoro::Task<HttpResponse> request = client_->get(QStringLiteral("/email/verification-status"));
    const Json data = co_await dataOf(std::move(request));
    co_return EmailVerificationStatus::fromJson(data);
}

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::refresh() const {
    QCoro::Task<HttpResponse> request = client_->get(QStringLiteral("/email/refresh"));
    const Json data = co_await dataOf(std::move(request));
    co_return EmailVerificationStatus::fromJson(data);
}

QCoro::Task<SendVerificationResult> EmailVerificationRepository::sendVerificationEmail() const {
    QCoro::Task<HttpResponse> request =
        client_->post(QStringLiteral("/email/send-verification"), Json::object());
    const Json data = co_await dataOf(std::move(request));
    co_return SendVerificationResult::fromJson(data);
}

const state::Provider<std::shared_ptr<EmailVerificationRepository>>& emailVerificationRepositoryProvider() {
    static const state::Provider<std::shared_ptr<EmailVerificationRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<EmailVerificationRepository>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("emailVerificationRepositoryProvider")});
    return provider;
}

}  // namespace hm
