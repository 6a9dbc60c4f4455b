#include "presentation/common/support/medium_date_text.h"

#include <QDateTime>

#include "core/utils/date_formatter.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString mediumDateText(const QDate& date) {
    return DateFormatter::format(QDateTime(date, QTime(12, 0)), uiTexts().locale());
}

}  // namespace hm
