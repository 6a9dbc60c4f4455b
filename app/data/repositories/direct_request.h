#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/network/http_response.h"
#include "core/network/request_options.h"
#include "core/state/provider.h"

namespace hm {

class HttpClient;

// One request of the repositories that talk to the configured HTTP client directly: it passes the client's
// interceptors (token, upload resilience, mutation events) but not the offline field mode, and a failure
// reaches the caller as the client's own TransportError, with the server's answer attached.
QCoro::Task<HttpResponse> sendDirect(const std::shared_ptr<HttpClient>& client, QByteArray method,
                                     QString path, RequestBody body = {}, QueryParameters query = {},
                                     HttpHeaders headers = {});

// The configured HTTP client shared by the application's ApiClient; the repositories of the direct road
// watch it, so a rebuilt client rebuilds them.
std::shared_ptr<HttpClient> watchDirectClient(state::Ref& ref);
// The same client for a write of a notifier, which must not make the notifier depend on it.
std::shared_ptr<HttpClient> readDirectClient(state::Ref& ref);

}  // namespace hm
