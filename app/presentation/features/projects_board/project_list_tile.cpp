#include "presentation/features/projects_board/project_list_tile.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/utils/currency_formatter.h"
#include "data/models/project/project_extensions.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/project_source_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/kanban_card_parts.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kListTileArchitectureGlyph = 0xea3b;  // architecture
constexpr char16_t kListTileCircleGlyph = 0xef4a;        // radio_button_unchecked
constexpr quint32 kListTileValueGreen = 0xFF2B7A48;

QLabel* listTileLabel(const QString& text, TextRole role, const QColor& color, int weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, color, weight);
    return label;
}

}  // namespace

std::optional<QString> ProjectListTile::estimatedValueText(const Project& project,
                                                           const ProjectCardMoney& money) {
    if (!money.visible || money.hideProjectValues) return std::nullopt;
    if (!project.estimatedValue || *project.estimatedValue <= 0) return std::nullopt;
    return CurrencyFormatter::formatFromSettings(uiTexts().locale(), money.format, *project.estimatedValue);
}

ProjectListTile::ProjectListTile(ProjectListTileOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ProjectListTile"));
    const Project& project = options_.project;
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const QColor primary = colors[u"primary"];
    setProperty("selected", options_.selected);
    setStyleSheet(
        QStringLiteral("#ProjectListTile { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(options_.selected ? colors[u"info-soft"] : colors[u"surface"]),
                 AppColors::css(options_.selected ? primary : colors[u"line"]))
            .arg(scaledRadius(this, 12)));
    setCursor(Qt::PointingHandCursor);
    longPress_.setSingleShot(true);
    longPress_.setInterval(ProjectCard::kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        longPressed_ = true;
        if (options_.onLongPress) options_.onLongPress();
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    const QColor priority = QColor::fromRgba(priorityColor(project.priority));
    if (options_.selectionMode) {
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("listTileMark"));
        mark->setPixmap(glyphPixmap(options_.selected ? Glyph::checkCircle : kListTileCircleGlyph, 22,
                                    options_.selected ? primary : muted));
        top->addWidget(mark, 0, Qt::AlignTop);
    } else if (project.priority == ProjectPriority::urgent || project.priority == ProjectPriority::high) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("listTilePriorityBar"));
        bar->setFixedSize(4, 36);
        bar->setStyleSheet(QStringLiteral("#listTilePriorityBar { background: %1; border-radius: 2px; }")
                               .arg(AppColors::css(priority)));
        top->addWidget(bar, 0, Qt::AlignTop);
    }

    auto* main = new QVBoxLayout;
    main->setSpacing(3);
    const bool hasCode = project.code && !project.code->isEmpty();
    const bool online = ProjectSourceBadge::isOnlineRequest(project.source);
    if (hasCode || online) {
        auto* badges = new QHBoxLayout;
        badges->setSpacing(6);
        if (hasCode) badges->addWidget(new ProjectCodeBadge(*project.code, false, this));
        if (online) badges->addWidget(new ProjectSourceBadge(project.source, true, this));
        badges->addStretch(1);
        main->addLayout(badges);
    }
    auto* title = listTileLabel(localizedTitle(project, projectTexts()), TextRole::titleSmall, colors[u"ink"],
                                600, this);
    title->setObjectName(QStringLiteral("listTileTitle"));
    title->setWordWrap(true);
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    main->addWidget(title);
    if (project.client && !project.client->name.isEmpty()) {
        auto* client = new QHBoxLayout;
        client->setSpacing(4);
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(Glyph::person, 14, muted));
        client->addWidget(icon);
        auto* name = listTileLabel(project.client->name, TextRole::bodySmall, muted, 400, this);
        name->setObjectName(QStringLiteral("listTileClient"));
        client->addWidget(name, 1);
        main->addLayout(client);
    }
    top->addLayout(main, 1);
    const QColor stage = QColor::fromRgba(ProjectCard::stageColor(project));
    auto* stageChip = kanbanCardChip(projectListStageName(project), 0, stage, this);
    stageChip->setObjectName(QStringLiteral("listTileStage"));
    top->addWidget(stageChip, 0, Qt::AlignTop);
    outer->addLayout(top);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppColors::css(colors[u"line"])));
    outer->addWidget(divider);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    if (const std::optional<QString> value = estimatedValueText(project, options_.money)) {
        auto* chip = kanbanCardChip(*value, Glyph::attachMoney, QColor::fromRgba(kListTileValueGreen), this);
        chip->setObjectName(QStringLiteral("listTileValue"));
        bottom->addWidget(chip);
    }
    auto* days = kanbanDaysInStageChip(project.daysInStage, std::nullopt, this);
    days->setObjectName(QStringLiteral("listTileDays"));
    bottom->addWidget(days);
    bottom->addStretch(1);
    auto* priorityChip = kanbanCardChip(projectPriorityText(project.priority), Glyph::flag, priority, this);
    priorityChip->setObjectName(QStringLiteral("listTilePriority"));
    bottom->addWidget(priorityChip);
    if (project.drawingsCount > 0)
        bottom->addWidget(
            kanbanIconCount(kListTileArchitectureGlyph, project.drawingsCount, muted, std::nullopt, this));
    if (project.quotesCount > 0)
        bottom->addWidget(kanbanIconCount(Glyph::receipt, project.quotesCount, muted, std::nullopt, this));
    outer->addLayout(bottom);
}

void ProjectListTile::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    longPressed_ = false;
    if (event->button() == Qt::LeftButton && options_.onLongPress) longPress_.start();
}

void ProjectListTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    longPress_.stop();
    if (event->button() != Qt::LeftButton || longPressed_) return;
    if (rect().contains(event->position().toPoint()) && options_.onTap) options_.onTap();
}

void ProjectListTile::contextMenuEvent(QContextMenuEvent*) {
    if (options_.onLongPress) options_.onLongPress();
}

}  // namespace hm
