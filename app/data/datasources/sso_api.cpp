#include "data/datasources/sso_api.h"

#include "core/network/api_client.h"
#include "core/network/transport_error.h"
#include "data/json/json.h"

namespace hm {
namespace {

QCoro::Task<SsoConnectionView> connectionOf(QCoro::Task<HttpResponse> request) {
    const HttpResponse response = co_await std::move(request);
    co_return SsoConnectionView::parse(SsoApi::dataOf(response.data));
}

}  // namespace

Json SsoApi::dataOf(const Json& body) {
    if (!body.is_object()) return Json::object();
    const auto it = body.find("data");
    if (it == body.end() || !it->is_object()) return Json::object();
    return *it;
}

QCoro::Task<SsoConnectionView> SsoApi::load() const {
    QCoro::Task<HttpResponse> request = client_->get(QStringLiteral("/sso/connection"));
    co_return co_await connectionOf(std::move(request));
}

QCoro::Task<SsoConnectionView> SsoApi::save(Json changes) const {
    QCoro::Task<HttpResponse> request = client_->put(QStringLiteral("/sso/connection"), std::move(changes));
    co_return co_await connectionOf(std::move(request));
}

QCoro::Task<SsoConnectionView> SsoApi::saveMetadata(std::optional<QString> xml,
                                                    std::optional<QString> url) const {
    Json body = Json::object();
    if (xml) body["xml"] = xml->toStdString();
    if (url) body["url"] = url->toStdString();
    QCoro::Task<HttpResponse> request = client_->post(QStringLiteral("/sso/metadata"), std::move(body));
    co_return co_await connectionOf(std::move(request));
}

QCoro::Task<SsoConnectionView> SsoApi::verify(Json body) const {
    QCoro::Task<HttpResponse> request = client_->post(QStringLiteral("/sso/verify-domain"), std::move(body));
    co_return co_await connectionOf(std::move(request));
}

QCoro::Task<SsoDiscover> SsoApi::discover(QString email) const {
    Json body = Json::object();
    body["email"] = email.toStdString();
    const HttpResponse response = co_await client_->post(QStringLiteral("/sso/discover"), std::move(body));
    co_return SsoDiscover::parse(dataOf(response.data));
}

QCoro::Task<QString> SsoApi::exchange(QString code) const {
    Json body = Json::object();
    body["code"] = code.toStdString();
    const HttpResponse response = co_await client_->post(QStringLiteral("/sso/exchange"), std::move(body));
    const Json data = dataOf(response.data);
    const auto token = data.find("token");
    if (token == data.end() || !token->is_string() || token->get<std::string>().empty()) {
        throw TransportError(TransportError::Kind::Unknown, response.requestOptions,
                             QStringLiteral("missing token"), response);
    }
    co_return QString::fromStdString(token->get<std::string>());
}

}  // namespace hm
