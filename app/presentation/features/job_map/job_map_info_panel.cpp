#include "presentation/features/job_map/job_map_info_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/models/project/project_extensions.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/soft_shadow.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QHBoxLayout* iconLine(char16_t icon, const QString& text, const QColor& muted, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(glyphPixmap(icon, 16, muted));
    row->addWidget(glyph);
    row->addWidget(tileLabel(text, TextRole::bodySmall, muted, parent), 1);
    return row;
}

}  // namespace

QWidget* JobMapInfoPanel::stageDot(const QColor& color, QWidget* parent) {
    auto* dot = new QFrame(parent);
    dot->setObjectName(QStringLiteral("jobMapStageDot"));
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(
        QStringLiteral("#jobMapStageDot { background: %1; border-radius: 5px; }").arg(AppColors::css(color)));
    return dot;
}

JobMapInfoPanel::JobMapInfoPanel(Project project, std::function<void()> onClose, std::function<void()> onOpen,
                                 QWidget* parent)
    : QFrame(parent), project_(std::move(project)), onOpen_(std::move(onOpen)) {
    setObjectName(QStringLiteral("JobMapInfoPanel"));
    const HmColors& colors = hmColors(this);
    const QColor stage = QColor::fromRgba(stageColor(project_.stage));
    const QColor muted = colors[u"muted"];
    setStyleSheet(QStringLiteral("#JobMapInfoPanel { background: %1; border-radius: %2px; }")
                      .arg(AppColors::css(colors[u"surface"]))
                      .arg(scaledRadius(this, 12)));
    addSoftShadow(this, 16, 4, 60);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 8, 12);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(stageDot(stage, this));
    auto* name = tileLabel(projectName(project_), TextRole::titleSmall, colors[u"ink"], this, 600);
    name->setObjectName(QStringLiteral("jobMapPanelName"));
    top->addWidget(name, 1);
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("jobMapPanelClose"));
    close_->setAutoRaise(true);
    close_->setIcon(glyphIcon(Glyph::close, 18, muted));
    close_->setToolTip(uiTexts().close());
    connect(close_, &QToolButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    top->addWidget(close_);
    column->addLayout(top);

    auto* details = new QHBoxLayout;
    details->setSpacing(10);
    auto* chip = new QLabel(projectStageLabel(project_.stage), this);
    chip->setObjectName(QStringLiteral("jobMapPanelStage"));
    styleLabel(chip, TextRole::labelSmall, stage, 600);
    chip->setStyleSheet(
        chip->styleSheet() +
        QStringLiteral("#jobMapPanelStage { background: %1; border-radius: %2px; padding: 2px 8px; }")
            .arg(AppColors::css(AppColors::withAlpha(stage, 0.15)))
            .arg(qRound(scaledRadius(this, 6))));
    details->addWidget(chip);
    if (project_.client && !project_.client->name.isEmpty())
        details->addLayout(iconLine(Glyph::person, project_.client->name, muted, this), 1);
    else
        details->addStretch(1);
    column->addLayout(details);
    if (const std::optional<QString> address = fullAddress(project_))
        column->addLayout(iconLine(Glyph::locationOn, *address, muted, this));
}

void JobMapInfoPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_)
        onOpen_();
}

}  // namespace hm
