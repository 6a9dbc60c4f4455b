#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class ApiClient;

struct EmailVerificationStatus {
    QString email;
    bool emailVerified = false;

    // "email", else the "email" of "user"; "email_verified_at", when present, must be a date-time.
    static EmailVerificationStatus fromJson(const Json& json);
    bool operator==(const EmailVerificationStatus&) const = default;
};

struct SendVerificationResult {
    bool alreadyVerified = false;

    static SendVerificationResult fromJson(const Json& json);
};

// Whether the signed-in user's e-mail address is verified, and sending the verification e-mail again.
// Failures of the request reach the caller as the client's own transport errors.
class EmailVerificationRepository {
public:
    explicit EmailVerificationRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<EmailVerificationStatus> getStatus() const;
    QCoro::Task<EmailVerificationStatus> refresh() const;
    QCoro::Task<SendVerificationResult> sendVerificationEmail() const;

private:
    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<EmailVerificationRepository>>& emailVerificationRepositoryProvider();

}  // namespace hm
