#include "core/utils/distance_utils.h"

#include <cmath>

#include "core/utils/decimal_rounding.h"

namespace hm {
namespace {

QString whole(double value) {
    return QString::number(static_cast<qint64>(std::round(value)));
}

}  // namespace

QVector<LatLng> decodePolyline(const std::optional<QString>& encoded) {
    QVector<LatLng> points;
    if (!encoded || encoded->isEmpty()) return points;
    const QString& text = *encoded;
    const qsizetype length = text.size();
    qsizetype index = 0;
    qint64 latitude = 0;
    qint64 longitude = 0;

    // Reads one value; false when the text ends before the value does.
    auto readValue = [&](qint64& delta) {
        qint64 result = 0;
        int shift = 0;
        while (true) {
            if (index >= length) return false;
            const int chunk = text.at(index++).unicode() - 63;
            // Past 60 bits a damaged text could only overflow; treat it as ending there.
            if (shift > 60) return false;
            result |= static_cast<qint64>(chunk & 0x1f) << shift;
            shift += 5;
            if (chunk < 0x20) break;
        }
        delta = (result & 1) ? -((result + 1) >> 1) : (result >> 1);
        return true;
    };

    while (index < length) {
        qint64 dLat = 0;
        qint64 dLng = 0;
        if (!readValue(dLat) || !readValue(dLng)) break;
        latitude += dLat;
        longitude += dLng;
        points.append({static_cast<double>(latitude) / 1e5, static_cast<double>(longitude) / 1e5});
    }
    return points;
}

QString DistanceUtils::formatDistance(bool imperial, double km) {
    if (imperial) {
        const double miles = km * 0.621371;
        if (miles < 0.1) return whole(miles * 5280) + QStringLiteral(" ft");
        if (miles < 10) return fixedDecimalText(miles, 1) + QStringLiteral(" mi");
        return whole(miles) + QStringLiteral(" mi");
    }
    if (km < 1) return whole(km * 1000) + QStringLiteral(" m");
    if (km < 10) return fixedDecimalText(km, 1) + QStringLiteral(" km");
    return whole(km) + QStringLiteral(" km");
}

}  // namespace hm
