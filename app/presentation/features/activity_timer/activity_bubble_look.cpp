#include "presentation/features/activity_timer/activity_bubble_look.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/selectors/activity_type_label.h"

namespace hm {

ActivityBubbleLook ActivityBubbleLook::fallbackFor(const ScheduledActivity& activity) {
    ActivityBubbleLook look;
    look.color = QColor::fromRgba(0xFF1E6FB8);
    QString name = enumNameText(activity.type);
    if (name.endsWith(u'_')) name.chop(1);
    look.typeName = name.toUpper();
    look.label = activityTypeLabel(activity.type);
    look.icon = Glyph::homeRepair;
    return look;
}

}  // namespace hm
