#pragma once

#include <optional>

namespace hm {

// The last position the user shared, for the "X-Latitude", "X-Longitude" and "X-Accuracy" headers. The
// location tracker writes it; requests read it synchronously.
class SharedPositionCache {
public:
    static void set(std::optional<double> latitude, std::optional<double> longitude,
                    std::optional<double> accuracyMetres);
    static void clear();

    static std::optional<double> latitude();
    static std::optional<double> longitude();
    static std::optional<double> accuracy();
};

}  // namespace hm
