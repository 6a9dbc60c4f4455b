#include "presentation/features/communication/communication_text.h"

#include <QDateTime>
#include <QLabel>

#include "core/time/date_time.h"
#include "core/utils/date_format_context.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString communicationTime(const DateTime& value) {
    return date_text::withPattern(value.toQDateTime().toLocalTime(), uiTexts().locale().tag(),
                                  QStringLiteral("MMM d, y HH:mm"));
}

QLabel* communicationLabel(const QString& text, TextRole role, QWidget* parent, const QColor& color,
                           int weight) {
    QLabel* label = tileLabel(text, role, color, parent, weight);
    // Fixed parts (badges, times) keep their width; the caller lets the stretching ones shrink.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return label;
}

}  // namespace hm
