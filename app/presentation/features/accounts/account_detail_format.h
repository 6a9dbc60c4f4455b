#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "core/time/date_time.h"

namespace hm {

// The web page of a stored website: "https://" is put in front of a text without a scheme; only http and
// https pages are opened, so a stored "javascript:" or "file:" link opens nothing.
std::optional<QUrl> accountWebsiteUrl(const QString& website);
// The maps directions page to a position: host, "/maps/dir/" and "api=1&destination=lat,lng".
QUrl accountDirectionsUrl(double latitude, double longitude);
// 10 gives "10%", 12.5 gives "12.5%".
QString accountDiscountText(double percent);
// Day/month/year as received, without a time zone change: 05/03/2024.
QString accountDateText(const DateTime& when);
// The columns of the wide detail layout for a body width: one per 396 pixels, from one to four.
int accountDetailColumns(int width);

}  // namespace hm
