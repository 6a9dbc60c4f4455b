#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <QVariantMap>

#include "core/network/http_headers.h"
#include "core/network/json_value.h"
#include "core/network/request_options.h"

namespace hm {

// An answer of the backend. `data` is the body read as JSON when the answer says it is JSON, the body as
// a JSON string for other text answers, and null for an empty body or a download.
struct HttpResponse {
    Json data;
    QByteArray rawBody;
    int statusCode = 0;
    QString statusMessage;
    HttpHeaders headers;
    RequestOptions requestOptions;
    QVariantMap extra;
    bool isRedirect = false;
    QList<QUrl> redirects;
};

}  // namespace hm
