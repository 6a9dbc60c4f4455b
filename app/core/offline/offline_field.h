#pragma once

namespace hm {

// The switch of offline field mode, fixed for the build. Off: the offline engine is built but passes every
// request straight to the backend.
struct OfflineField {
    static constexpr bool enabled = false;
};

}  // namespace hm
