#include "presentation/features/resource_planning/resource_planning_entry.h"

#include "l10n/resource_planning_l10n.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

ResourcePlanningEntry::ResourcePlanningEntry(std::function<void()> pressed, QWidget* parent)
    : QPushButton(ResourcePlanningL10n::rp(uiTexts(), QStringLiteral("entry")), parent) {
    setObjectName(QStringLiteral("resource-planning-entry"));
    setMinimumHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    stylePunchButton(this, hmColors(this)[u"primary"], true);
    connect(this, &QPushButton::clicked, this, [pressed] {
        if (pressed) pressed();
    });
}

}  // namespace hm
