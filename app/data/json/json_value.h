#pragma once

#include <memory>

#include "data/json/json_fwd.h"

namespace hm {

// A JSON value that a record keeps as the backend sent it (business hours, portal settings, metadata).
// Immutable and cheap to copy: copies share one tree. Equality compares the trees by content, objects
// key by key in order.
class JsonValue {
public:
    JsonValue();  // JSON null
    explicit JsonValue(const Json& value);
    explicit JsonValue(Json&& value);

    const Json& get() const { return *value_; }
    const Json& operator*() const { return *value_; }
    const Json* operator->() const { return value_.get(); }

    bool isObject() const;
    bool isArray() const;
    bool isNull() const;

    bool operator==(const JsonValue& other) const;

private:
    std::shared_ptr<const Json> value_;
};

}  // namespace hm
