#include "core/network/untrusted_json.h"

#include "core/network/json_value.h"

namespace hm {

bool jsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to reject; they must not buy extra depth here.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

JsonRead readUntrustedJson(std::string_view text, Json* out) {
    if (jsonNestsDeeperThan(text, kMaxJsonDepth)) return JsonRead::TooDeep;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return JsonRead::Invalid;
    *out = std::move(value);
    return JsonRead::Ok;
}

}  // namespace hm
