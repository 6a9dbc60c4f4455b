#pragma once

#include <QCoro/QCoroTask>
#include <chrono>

#include "core/network/interceptor.h"

namespace hm {

class HttpClient;

// Second link of the chain. Gives multipart uploads longer time-outs and resends one that failed to
// connect or to send, at most twice (after 2 s, then 4 s), through the whole chain again with a fresh copy
// of its body. The attempt number travels in the request's extra map under "upload_retry".
class UploadResilienceInterceptor : public Interceptor {
public:
    explicit UploadResilienceInterceptor(HttpClient& client);

    void onRequest(RequestOptions& options) override;
    QCoro::Task<ErrorOutcome> onError(TransportError error) override;

    static constexpr int kMaxResends = 2;
    static constexpr std::chrono::milliseconds kUploadSendTimeout{180000};
    static constexpr std::chrono::milliseconds kMinUploadReceiveTimeout{60000};

    // The wait before resend n is n times this (2 s); tests shorten it.
    void setBackoffUnit(std::chrono::milliseconds unit) { backoffUnit_ = unit; }

private:
    HttpClient& client_;
    std::chrono::milliseconds backoffUnit_{2000};
};

}  // namespace hm
