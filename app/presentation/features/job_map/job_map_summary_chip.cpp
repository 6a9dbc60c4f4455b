#include "presentation/features/job_map/job_map_summary_chip.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/soft_shadow.h"
#include "presentation/theme/text_styles.h"

namespace hm {

JobMapSummaryChip::JobMapSummaryChip(int total, int withoutLocation, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("JobMapSummaryChip"));
    const HmColors& colors = hmColors(this);
    const AppLocalizations& t = uiTexts();
    // Nearly opaque so the counts stay readable over any map tile.
    setStyleSheet(QStringLiteral("#JobMapSummaryChip { background: %1; border-radius: %2px; }")
                      .arg(AppColors::css(AppColors::withAlpha(colors[u"surface"], 0.95)))
                      .arg(scaledRadius(this, 8)));
    addSoftShadow(this, 8, 2, 40);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(2);
    total_ = new QLabel(t.projectsCount(total), this);
    total_->setObjectName(QStringLiteral("jobMapTotal"));
    styleLabel(total_, TextRole::labelMedium, colors[u"ink"], 600);
    column->addWidget(total_);
    if (withoutLocation > 0) {
        withoutLocation_ = new QLabel(t.projectsWithoutLocation(withoutLocation), this);
        withoutLocation_->setObjectName(QStringLiteral("jobMapWithoutLocation"));
        styleLabel(withoutLocation_, TextRole::labelSmall, colors[u"muted"]);
        column->addWidget(withoutLocation_);
    }
}

}  // namespace hm
