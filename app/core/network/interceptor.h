#pragma once

#include <QCoro/QCoroTask>
#include <variant>

#include "core/network/http_response.h"
#include "core/network/request_options.h"
#include "core/network/transport_error.h"

namespace hm {

// What an interceptor's error phase decides: pass an error on (the same or another one), or complete the
// failed request with an answer, which then goes straight to the caller.
using ErrorOutcome = std::variant<TransportError, HttpResponse>;

// One link of the HTTP client's chain. The client runs every request phase, every response phase and every
// error phase in the order of its list.
class Interceptor {
public:
    virtual ~Interceptor() = default;

    // May change the request before it leaves. Synchronous.
    virtual void onRequest(RequestOptions& options);
    // Sees every answer with a status of 200-299.
    virtual void onResponse(HttpResponse& response);
    // Sees every failure; the default passes it on unchanged.
    virtual QCoro::Task<ErrorOutcome> onError(TransportError error);
};

}  // namespace hm
