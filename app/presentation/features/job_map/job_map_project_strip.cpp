#include "presentation/features/job_map/job_map_project_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "data/models/project/project_extensions.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/features/job_map/job_map_info_panel.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// One job of the strip. A double tap arrives as a tap first, so the job is picked before it opens.
class StripCard : public QFrame {
public:
    StripCard(const Project& project, std::function<void()> onTap, std::function<void()> onDoubleTap,
              QWidget* parent)
        : QFrame(parent), onTap_(std::move(onTap)), onDoubleTap_(std::move(onDoubleTap)) {
        setObjectName(QStringLiteral("JobMapStripCard"));
        const HmColors& colors = hmColors(this);
        const QColor stage = QColor::fromRgba(stageColor(project.stage));
        setFixedWidth(JobMapProjectStrip::kCardWidth);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(
            QStringLiteral("#JobMapStripCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
                .arg(AppColors::css(colors[u"surface"]), AppColors::css(AppColors::withAlpha(stage, 0.4)))
                .arg(scaledRadius(this, 10)));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(2);
        auto* top = new QHBoxLayout;
        top->setSpacing(6);
        top->addWidget(JobMapInfoPanel::stageDot(stage, this));
        top->addWidget(tileLabel(projectName(project), TextRole::labelLarge, colors[u"ink"], this, 600), 1);
        column->addLayout(top);
        if (project.client && !project.client->name.isEmpty())
            column->addWidget(tileLabel(project.client->name, TextRole::bodySmall, colors[u"muted"], this));
        if (const std::optional<QString> place = shortLocation(project))
            column->addWidget(tileLabel(*place, TextRole::bodySmall, colors[u"muted"], this));
        column->addStretch(1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onDoubleTap_) onDoubleTap_();
    }

private:
    std::function<void()> onTap_;
    std::function<void()> onDoubleTap_;
};

}  // namespace

JobMapProjectStrip::JobMapProjectStrip(QList<Project> projects, std::function<void(const Project&)> onOpen,
                                       std::function<void(const Project&)> onSelect, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("JobMapProjectStrip"));
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* row = new QWidget(scroll);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 14, 12, 10);
    layout->setSpacing(8);
    for (const Project& project : projects) {
        layout->addWidget(new StripCard(
            project,
            [onSelect, project] {
                if (onSelect) onSelect(project);
            },
            [onOpen, project] {
                if (onOpen) onOpen(project);
            },
            row));
    }
    layout->addStretch(1);
    scroll->setWidget(row);
    outer->addWidget(scroll);
}

void JobMapProjectStrip::paintEvent(QPaintEvent*) {
    // The band fades from the surface into the map so the cards read over any tile.
    QPainter painter(this);
    const QColor surface = hmColors(this)[u"surface"];
    QLinearGradient fade(0, height(), 0, 0);
    fade.setColorAt(0, surface);
    fade.setColorAt(1, AppColors::withAlpha(surface, 0));
    painter.fillRect(rect(), fade);
}

}  // namespace hm
