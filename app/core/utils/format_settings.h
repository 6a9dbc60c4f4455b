#pragma once

#include <QString>

namespace hm {

// The user's formatting choices from the user settings ("locale", "currency", "time_format"), with the
// settings' defaults. The settings record hands one of these to the money and date formatters.
struct FormatSettings {
    QString locale = QStringLiteral("en-US");
    QString currency = QStringLiteral("USD");
    QString timeFormat = QStringLiteral("24h");
};

}  // namespace hm
