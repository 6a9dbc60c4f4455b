#pragma once

#include <QString>
#include <functional>

class QBoxLayout;

namespace hm {

struct RetryLineOptions {
    QString message;  // shown as plain text, wrapped
    QString retryLabel;
    QString messageName;  // object names, for tests and the route walk
    QString retryName;
    std::function<void()> onRetry;
};

// A failed load inside a page's list: its message and, under it, a flat button that loads again.
void addRetryLine(QBoxLayout* host, const RetryLineOptions& options);

}  // namespace hm
