#pragma once

#include <QString>

#include "data/json/enum_table.h"

namespace hm {

enum class MeasurementUnit { metric, imperial };

template <>
struct EnumTraits<MeasurementUnit> {
    static constexpr std::string_view typeName = "MeasurementUnit";
    static constexpr std::array entries{
        EnumEntry<MeasurementUnit>{MeasurementUnit::metric, "metric", "metric"},
        EnumEntry<MeasurementUnit>{MeasurementUnit::imperial, "imperial", "imperial"},
    };
};

// Exact, case-sensitive match of the code; anything else is metric.
inline MeasurementUnit measurementUnitFromCode(const QString& code) {
    return enumFromJsonValue<MeasurementUnit>(code.toStdString()).value_or(MeasurementUnit::metric);
}

}  // namespace hm
