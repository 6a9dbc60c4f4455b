#include "presentation/common/selectors/project_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QWidget* projectListTile(const Project& project, QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    const QColor stage = QColor::fromRgba(projectStageColor(project));
    auto* tile = new QWidget(parent);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);

    auto* badge = new QLabel(tile);
    badge->setObjectName(QStringLiteral("ProjectStageIcon"));
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(getIconFromName(projectStageIcon(project), 20, stage).pixmap(20, 20));
    badge->setStyleSheet(QStringLiteral("#ProjectStageIcon { background: %1; border-radius: %2px; }")
                             .arg(AppColors::css(AppColors::withAlpha(stage, 0.2)))
                             .arg(qRound(scaledRadius(parent, 8))));
    row->addWidget(badge);

    ProjectTexts texts;
    const AppLocalizations& l10n = uiTexts();
    texts.translateProjectType = [&l10n](const QString& name, bool isSystem) {
        return l10n.translateProjectType(name, isSystem);
    };
    const QString title = localizedTitle(project, texts);
    const bool hasCode = project.code && !project.code->isEmpty();
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLabel = tileLabel(hasCode ? *project.code + QStringLiteral(" — ") + title : title,
                                 TextRole::bodyLarge, colors[u"ink"], tile);
    titleLabel->setObjectName(QStringLiteral("ProjectTileTitle"));
    column->addWidget(titleLabel);
    if (const std::optional<QString> subtitle = subtitleWithLocation(project)) {
        column->addWidget(tileLabel(*subtitle, TextRole::bodySmall, colors[u"muted"], tile));
    }
    row->addLayout(column, 1);

    if (project.stageLabel && !project.stageLabel->isEmpty()) {
        auto* tag = new QLabel(*project.stageLabel, tile);
        tag->setObjectName(QStringLiteral("ProjectStageTag"));
        tag->setTextFormat(Qt::PlainText);
        styleLabel(tag, TextRole::labelSmall, stage);
        tag->setStyleSheet(
            tag->styleSheet() +
            QStringLiteral("#ProjectStageTag { background: %1; border-radius: %2px; padding: 4px 8px; }")
                .arg(AppColors::css(AppColors::withAlpha(stage, 0.15)))
                .arg(qRound(scaledRadius(parent, 4))));
        row->addWidget(tag, 0, Qt::AlignVCenter);
    }
    return tile;
}

}  // namespace hm
