#include "core/network/interceptor.h"

namespace hm {

void Interceptor::onRequest(RequestOptions&) {}

void Interceptor::onResponse(HttpResponse&) {}

QCoro::Task<ErrorOutcome> Interceptor::onError(TransportError error) {
    co_return ErrorOutcome(std::move(error));
}

}  // namespace hm
