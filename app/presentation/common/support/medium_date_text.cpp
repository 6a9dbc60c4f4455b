#include "presentation/common/support/medium_date_text.h"

#include <QDateTime>

#include "core/utils/date_format_context.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString mediumDateText(const QDate& date) {
    return date_text::withSkeleton(QDateTime(date, QTime(12, 0)), uiTexts().locale().tag(),
                                   QStringLiteral("yMMMd"));
}

}  // namespace hm
