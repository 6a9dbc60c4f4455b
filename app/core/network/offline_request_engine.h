#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "core/network/http_response.h"
#include "core/network/request_options.h"

namespace hm {

// The offline field-mode engine as the backend client sees it: when enabled, GET, POST and PUT go to it
// and it decides whether to send, queue or answer locally.
class OfflineRequestEngine {
public:
    virtual ~OfflineRequestEngine() = default;

    virtual bool isEnabled() const = 0;
    virtual QCoro::Task<HttpResponse> request(QByteArray method, QString path, RequestBody body,
                                              std::optional<Options> options, QueryParameters query) = 0;
};

}  // namespace hm
