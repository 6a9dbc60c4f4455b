#pragma once

#include <QColor>
#include <QString>

namespace hm {

// A stored colour text to a colour: every "#" dropped, "FF" put in front unless eight digits remain, read as
// alpha, red, green, blue. Unreadable texts give grey 0xFF9E9E9E. Short forms such as "#FFF" are not
// expanded.
QColor colorFromHex(const QString& hex);

}  // namespace hm
