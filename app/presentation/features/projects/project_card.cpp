#include "presentation/features/projects/project_card.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/utils/currency_formatter.h"
#include "core/utils/readable_color.h"
#include "data/models/project/project_extensions.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/project_source_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_image.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QWidget* iconText(char16_t icon, const QString& text, const QColor& muted, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    if (icon) {
        auto* glyph = new QLabel(line);
        glyph->setPixmap(glyphPixmap(icon, 14, muted));
        row->addWidget(glyph);
    }
    row->addWidget(tileLabel(text, TextRole::bodySmall, muted, line), 1);
    return line;
}

}  // namespace

std::optional<QString> ProjectCard::valueText(const Project& project, const ProjectCardMoney& money) {
    if (!project.totalValue || *project.totalValue <= 0 || money.hideProjectValues) return std::nullopt;
    if (!money.visible) return QString::fromUtf8(kMaskedValue);
    return CurrencyFormatter::formatFromSettings(uiTexts().locale(), money.format, *project.totalValue);
}

quint32 ProjectCard::stageColor(const Project& project) {
    return project.kanbanStage ? project.kanbanStage->color() : kNoStageColor;
}

ProjectCard::ProjectCard(ProjectCardOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ProjectCard"));
    const Project& project = options_.project;
    const HmColors& colors = hmColors(this);
    const QColor surface = colors[u"surface"];
    const QColor muted = colors[u"muted"];
    const QColor stage = QColor::fromRgba(stageColor(project));
    setStyleSheet(
        QStringLiteral("#ProjectCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(surface), AppColors::css(colors[u"line"]))
            .arg(scaledRadius(this, 12)));
    setCursor(Qt::PointingHandCursor);
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        longPressed_ = true;
        if (options_.onMenu) options_.onMenu(mapToGlobal(pressPoint_));
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 8, 10);
    row->setSpacing(10);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("projectStageBar"));
    bar->setFixedWidth(4);
    bar->setMinimumHeight(44);
    bar->setStyleSheet(QStringLiteral("#projectStageBar { background: %1; border-radius: 2px; }")
                           .arg(AppColors::css(stage)));
    row->addWidget(bar);
    if (project.latestDrawingThumbnail && !project.latestDrawingThumbnail->isEmpty()) {
        AppImageOptions image;
        image.url = *project.latestDrawingThumbnail;
        image.width = 40;
        image.height = 40;
        image.cornerRadius = 6;
        image.placeholderIcon = Glyph::image;
        row->addWidget(new AppImage(image, this), 0, Qt::AlignVCenter);
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    const bool hasCode = project.code && !project.code->isEmpty();
    const bool online = ProjectSourceBadge::isOnlineRequest(project.source);
    if (hasCode || online) {
        auto* badges = new QHBoxLayout;
        badges->setSpacing(6);
        if (hasCode) badges->addWidget(new ProjectCodeBadge(*project.code, false, this));
        if (online) badges->addWidget(new ProjectSourceBadge(project.source, true, this));
        badges->addStretch(1);
        column->addLayout(badges);
    }
    auto* title =
        tileLabel(localizedTitle(project, projectTexts()), TextRole::titleSmall, colors[u"ink"], this, 600);
    title->setObjectName(QStringLiteral("projectTitle"));
    column->addWidget(title);
    const std::optional<QString> place = shortLocation(project);
    const bool hasClient = project.client && !project.client->name.isEmpty();
    if (hasClient || place) {
        auto* details = new QHBoxLayout;
        details->setSpacing(10);
        if (hasClient) details->addWidget(iconText(Glyph::person, project.client->name, muted, this), 1);
        if (place) details->addWidget(iconText(0, *place, muted, this), 1);
        column->addLayout(details);
    }
    row->addLayout(column, 1);

    auto* chip = new QLabel(projectListStageName(project), this);
    chip->setObjectName(QStringLiteral("projectStageChip"));
    chip->setTextFormat(Qt::PlainText);
    const QColor chipText = QColor::fromRgba(ReadableColor::readableOn(stage.rgba(), surface.rgba()));
    styleLabel(chip, TextRole::labelSmall, chipText, 600);
    chip->setStyleSheet(
        chip->styleSheet() +
        QStringLiteral("#projectStageChip { background: %1; border-radius: %2px; padding: 3px 8px; }")
            .arg(AppColors::css(AppColors::withAlpha(stage, 0.12)))
            .arg(qRound(scaledRadius(this, 10))));
    row->addWidget(chip, 0, Qt::AlignVCenter);

    if (const std::optional<QString> value = valueText(project, options_.money)) {
        auto* amount = new QLabel(*value, this);
        amount->setObjectName(QStringLiteral("projectValue"));
        styleLabel(amount, TextRole::labelLarge, options_.money.visible ? colors[u"success"] : muted, 600);
        row->addWidget(amount, 0, Qt::AlignVCenter);
    }
    auto* chevron = new QLabel(this);
    chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 20, muted));
    row->addWidget(chevron, 0, Qt::AlignVCenter);
}

void ProjectCard::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    longPressed_ = false;
    pressPoint_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton && options_.onMenu) longPress_.start();
}

void ProjectCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    longPress_.stop();
    if (event->button() != Qt::LeftButton || longPressed_) return;
    if (rect().contains(event->position().toPoint()) && options_.onTap) options_.onTap();
}

void ProjectCard::contextMenuEvent(QContextMenuEvent* event) {
    if (options_.onMenu) options_.onMenu(event->globalPos());
}

}  // namespace hm
