#pragma once

#include <optional>

namespace hm {

// Implemented by every failure that may carry an HTTP status (the application exception, transport
// errors), so rules like "retry only transient failures" can read the status without knowing the type.
class HttpStatusCarrier {
public:
    virtual ~HttpStatusCarrier() = default;
    virtual std::optional<int> httpStatus() const = 0;
};

}  // namespace hm
