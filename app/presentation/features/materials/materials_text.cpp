#include "presentation/features/materials/materials_text.h"

#include <QLocale>
#include <cmath>

#include "data/json/json.h"

namespace hm {

QString materialQty(const Json& value) {
    const QString none = QStringLiteral("—");
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        bool ok = false;
        number = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (!ok) return none;
    } else {
        return none;
    }
    if (!std::isfinite(number)) return none;
    if (number == std::trunc(number) && std::fabs(number) < 1e15) return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

}  // namespace hm
