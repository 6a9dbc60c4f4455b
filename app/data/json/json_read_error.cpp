#include "data/json/json_read_error.h"

namespace hm {
namespace {

std::string describe(const std::string& key, const std::string& message) {
    return key.empty() ? message : "\"" + key + "\": " + message;
}

}  // namespace

JsonReadError::JsonReadError(Kind kind, std::string key, std::string message)
    : std::runtime_error(describe(key, message))
    , kind_(kind)
    , key_(std::move(key))
    , message_(std::move(message)) {}

JsonReadError JsonReadError::nestedIn(std::string_view parentKey) const {
    std::string path(parentKey);
    if (!key_.empty()) {
        if (key_.front() != '[') path += '.';
        path += key_;
    }
    return JsonReadError(kind_, std::move(path), message_);
}

}  // namespace hm
