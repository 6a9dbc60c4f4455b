#pragma once

#include <QColor>
#include <QString>

#include "presentation/theme/text_styles.h"

class QLabel;
class QWidget;

namespace hm {

class DateTime;

// The time of a logged mail or change as the communication views write it: local time, "MMM d, y HH:mm",
// in the language of the user's locale.
QString communicationTime(const DateTime& value);

// A line of a log tile, outside text shown as written.
QLabel* communicationLabel(const QString& text, TextRole role, QWidget* parent, const QColor& color = {},
                           int weight = 0);

}  // namespace hm
