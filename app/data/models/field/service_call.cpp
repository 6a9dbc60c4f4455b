#include "data/models/field/service_call.h"

#include "data/json/json_reader.h"

namespace hm {

bool ServiceCall::isClosed() const {
    const QString value = status();
    return value == QLatin1String("completed") || value == QLatin1String("cancelled");
}

QString ServiceCall::window() const {
    const auto visitMap = visit();
    if (!visitMap) return {};
    const JsonReader r(*visitMap);
    const QString start = r.textOr("window_start", {});
    if (start.isEmpty()) return {};
    const QString end = r.textOr("window_end", {});
    return end.isEmpty() ? start : start + QChar(0x2013) + end;
}

}  // namespace hm
