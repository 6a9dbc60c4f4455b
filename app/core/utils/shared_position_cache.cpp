#include "core/utils/shared_position_cache.h"

namespace hm {
namespace {

struct Position {
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> accuracy;
};

Position& position() {
    static Position p;
    return p;
}

}  // namespace

void SharedPositionCache::set(std::optional<double> latitude, std::optional<double> longitude,
                              std::optional<double> accuracyMetres) {
    position() = {latitude, longitude, accuracyMetres};
}

void SharedPositionCache::clear() {
    position() = {};
}

std::optional<double> SharedPositionCache::latitude() {
    return position().latitude;
}

std::optional<double> SharedPositionCache::longitude() {
    return position().longitude;
}

std::optional<double> SharedPositionCache::accuracy() {
    return position().accuracy;
}

}  // namespace hm
