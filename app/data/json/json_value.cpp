#include "data/json/json_value.h"

#include "data/json/json.h"

namespace hm {

JsonValue::JsonValue() : value_(std::make_shared<const Json>()) {}
JsonValue::JsonValue(const Json& value) : value_(std::make_shared<const Json>(value)) {}
JsonValue::JsonValue(Json&& value) : value_(std::make_shared<const Json>(std::move(value))) {}

bool JsonValue::isObject() const {
    return value_->is_object();
}
bool JsonValue::isArray() const {
    return value_->is_array();
}
bool JsonValue::isNull() const {
    return value_->is_null();
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value_ == other.value_ || *value_ == *other.value_;
}

}  // namespace hm
