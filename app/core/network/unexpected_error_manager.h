#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/network/json_value.h"

namespace hm {

// What an automatic support ticket learns of an unexpected server error. Built with secrets masked and
// without the request body of sensitive paths.
struct UnexpectedErrorContext {
    QString method;
    QString path;
    int statusCode = 0;
    std::optional<Json> requestData;
    std::optional<Json> responseData;
    std::optional<QString> message;
};

// Hands unexpected server errors to the automatic support tickets: at most 10 per run, and the same
// request failing again within a minute only once.
class UnexpectedErrorManager {
public:
    using Listener = std::function<void(const UnexpectedErrorContext&)>;

    static void notify(const UnexpectedErrorContext& context);
    static void setOnUnexpectedError(Listener listener);

    static int reportCount();
    static constexpr int kMaxReports = 10;

    static void resetForTesting();
};

}  // namespace hm
