#pragma once

#include <QDate>
#include <QString>

namespace hm {

// A date in the screens' language with an abbreviated month ("Mar 5, 2026" in English).
QString mediumDateText(const QDate& date);

}  // namespace hm
