#include "data/models/api_action_result.h"

namespace hm {

const ApiActionResult& ApiActionResult::succeeded() {
    static const ApiActionResult success(true, nullptr);
    return success;
}

}  // namespace hm
