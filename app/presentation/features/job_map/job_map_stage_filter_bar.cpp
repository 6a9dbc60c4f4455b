#include "presentation/features/job_map/job_map_stage_filter_bar.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/icons/stage_glyph.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

QToolButton* chip(const QString& label, bool selected, const QColor& fill, const HmColors& colors,
                  QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(label);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int radius = qRound(scaledRadius(parent, 8));
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; border: 1px solid %1; border-radius: %2px;"
                       " padding: 4px 10px; color: %3; }"
                       " QToolButton:checked { background: %4; border-color: %4; }")
            .arg(AppColors::css(colors[u"line"]))
            .arg(radius)
            .arg(AppColors::css(colors[u"ink"]), AppColors::css(fill)));
    return button;
}

}  // namespace

JobMapStageFilterBar::JobMapStageFilterBar(QList<ProjectStage> stages, QList<ProjectStage> selected,
                                           std::function<void(QList<ProjectStage>)> onChanged,
                                           QWidget* parent)
    : QScrollArea(parent)
    , stages_(std::move(stages))
    , selected_(std::move(selected))
    , onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("JobMapStageFilterBar"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const HmColors& colors = hmColors(this);
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    const bool everyStage = selected_.size() == stages_.size();
    all_ = chip(uiTexts().all(), everyStage, AppColors::withAlpha(colors[u"primary"], 0.12), colors, row);
    all_->setObjectName(QStringLiteral("jobMapAllStages"));
    connect(all_, &QToolButton::clicked, this, [this, everyStage] {
        if (onChanged_) onChanged_(everyStage ? QList<ProjectStage>() : stages_);
    });
    layout->addWidget(all_);
    for (ProjectStage stage : stages_) {
        const QColor color = QColor::fromRgba(stageColor(stage));
        auto* button = chip(projectStageLabel(stage), selected_.contains(stage),
                            AppColors::withAlpha(color, 0.15), colors, row);
        button->setIcon(glyphIcon(stageGlyph(stage), 16, color));
        connect(button, &QToolButton::clicked, this, [this, stage] {
            QList<ProjectStage> next = selected_;
            if (next.contains(stage))
                next.removeAll(stage);
            else
                next << stage;
            if (onChanged_) onChanged_(next);
        });
        chips_ << button;
        layout->addWidget(button);
    }
    layout->addStretch(1);
    setWidget(row);
    setFixedHeight(row->sizeHint().height() + 4);
}

QAbstractButton* JobMapStageFilterBar::chipFor(ProjectStage stage) const {
    const qsizetype index = stages_.indexOf(stage);
    return index < 0 ? nullptr : chips_[index];
}

}  // namespace hm
