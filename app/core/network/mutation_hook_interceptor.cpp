#include "core/network/mutation_hook_interceptor.h"

#include "core/network/api_mutation_events.h"

namespace hm {

void MutationHookInterceptor::onResponse(HttpResponse& response) {
    const QByteArray& method = response.requestOptions.method;
    if (method != "GET" && method != "HEAD") ApiMutationEvents::emitPath(response.requestOptions.path);
}

}  // namespace hm
