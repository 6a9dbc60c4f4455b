#pragma once

#include "core/network/interceptor.h"

namespace hm {

// Last link of the chain: announces the path of every successful request other than GET and HEAD on
// ApiMutationEvents. It has no request or error side.
class MutationHookInterceptor : public Interceptor {
public:
    void onResponse(HttpResponse& response) override;
};

}  // namespace hm
