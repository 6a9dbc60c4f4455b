#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hm {

// A record that cannot be read from the backend's JSON. The data layer turns it into the failure of the
// request that delivered the record. `key` names where reading stopped ("company.name",
// "members[2].role"); `message` is the reason alone, `what()` both together.
class JsonReadError : public std::runtime_error {
public:
    enum class Kind {
        type,      // a value of the wrong JSON kind, or a required value missing
        format,    // text that is no valid date or number where one is required
        argument,  // an enum value missing or outside its table
    };

    JsonReadError(Kind kind, std::string key, std::string message);

    Kind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    const std::string& message() const { return message_; }

    // The same error seen from the record that holds the failed one under `parentKey`.
    JsonReadError nestedIn(std::string_view parentKey) const;

private:
    Kind kind_;
    std::string key_;
    std::string message_;
};

}  // namespace hm
