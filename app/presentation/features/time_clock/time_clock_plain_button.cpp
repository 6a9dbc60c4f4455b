#include "presentation/features/time_clock/time_clock_plain_button.h"

#include <QPushButton>

#include "presentation/theme/hm_colors.h"

namespace hm {

void stylePlainButton(QPushButton* button, const QString& rules) {
    const HmColors& colors = hmColors(button);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; color: %1; "
                       "min-height: 0px; min-width: 0px; padding: 0px; font-size: 14px; "
                       "font-weight: 400; text-align: left; } QPushButton:hover { background: %2; }")
            .arg(colors[u"ink"].name(), colors[u"surface-2"].name()) +
        rules);
}

}  // namespace hm
