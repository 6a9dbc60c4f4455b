#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/sso_connection_view.h"

namespace hm {

class ApiClient;

// The backend's company single-sign-on endpoints. Keeps no state: callers make one per use. Failures come
// out as the HTTP client's own errors, after its interceptors have seen them.
class SsoApi {
public:
    explicit SsoApi(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<SsoConnectionView> load() const;
    // Sends exactly the keys to change ("email_domain", "enabled" with "require_sso", "default_role").
    QCoro::Task<SsoConnectionView> save(Json changes) const;
    // Each of "xml" and "url" goes only when given.
    QCoro::Task<SsoConnectionView> saveMetadata(std::optional<QString> xml, std::optional<QString> url) const;
    QCoro::Task<SsoConnectionView> verify(Json body) const;
    QCoro::Task<SsoDiscover> discover(QString email) const;
    // The API token for a one-time code; an answer without a non-empty "token" fails with "missing token".
    QCoro::Task<QString> exchange(QString code) const;

    // The answer's "data" object; anything else reads as an empty object, so every field takes its default.
    static Json dataOf(const Json& body);

private:
    std::shared_ptr<ApiClient> client_;
};

}  // namespace hm
