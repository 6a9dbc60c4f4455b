#include "data/models/update_activity_result.h"

namespace hm {

const UpdateActivityResult& UpdateActivityResult::succeeded() {
    static const UpdateActivityResult success(true, false, {}, std::nullopt);
    return success;
}

}  // namespace hm
