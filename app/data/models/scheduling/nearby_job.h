#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// A job near the device as the backend measured it against the position sent with the request. The empty
// id is kept for the picker's "no job" row.
struct NearbyJob {
    QString id;
    QString title;
    std::optional<qint64> distanceMetres;
    std::optional<qint64> accuracyMetres;
    std::optional<bool> inside;
    bool enabled = false;  // the fence check is on only for a JSON true

    // A row whose keys have the wrong types fails (JsonReadError naming the key).
    static NearbyJob fromJson(const Json& json);
    bool operator==(const NearbyJob&) const = default;
};

}  // namespace hm
