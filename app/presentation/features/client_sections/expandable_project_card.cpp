#include "presentation/features/client_sections/expandable_project_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "data/models/project/project_extensions.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/context_menu_region.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/project_children_panel.h"
#include "presentation/features/client_sections/project_stage_text.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ExpandableProjectCard::ExpandableProjectCard(state::ProviderContainer& container, Project project,
                                             std::function<void()> onOpen, std::function<void()> onDelete,
                                             QWidget* parent)
    : QFrame(parent)
    , container_(container)
    , project_(std::move(project))
    , onOpen_(std::move(onOpen))
    , onDelete_(std::move(onDelete)) {
    setObjectName(QStringLiteral("ProjectCard"));
    const ThemeData& theme = AppTheme::current();
    setStyleSheet(
        QStringLiteral("#ProjectCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(theme.scheme.surface.name(), theme.scheme.outlineVariant.name())
            .arg(int(12 * theme.radius.scale)));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    QWidget* body = buildBody();
    column_->addWidget(body);
    if (onDelete_) {
        new ContextMenuRegion(body, [this](const QPoint& global) { showContextMenu(global); });
    }
    renderToggle();
}

QString ExpandableProjectCard::typeLine(const Project& project) {
    const AppLocalizations& texts = uiTexts();
    QStringList parts;
    for (const ProjectType& type : project.projectTypes)
        parts << texts.translateProjectType(type.name, type.isSystem);
    const QString custom = project.customTypeName.value_or(QString());
    if (!custom.isEmpty()) parts << custom;
    return parts.join(QStringLiteral(", "));
}

QWidget* ExpandableProjectCard::buildBody() {
    const ThemeData& theme = AppTheme::current();
    auto* body = new ClickableFrame(
        [this] {
            if (onOpen_) onOpen_();
        },
        this);
    body->setObjectName(QStringLiteral("ProjectCardBody"));
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(14, 12, 8, 10);
    row->setSpacing(8);
    auto* column = new QVBoxLayout();
    column->setSpacing(6);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    const QString code = project_.code.value_or(QString());
    if (!code.isEmpty()) {
        auto* chip = new QLabel(code, body);
        chip->setObjectName(QStringLiteral("ProjectCodeChip"));
        chip->setStyleSheet(
            QStringLiteral(
                "#ProjectCodeChip { background: %1; color: %2; border-radius: 6px; padding: 2px 6px; "
                "font-weight: 600; font-size: 11px; }")
                .arg(theme.scheme.primary.name(), theme.scheme.onPrimary.name()));
        header->addWidget(chip);
    }
    const QString titleText = project_.title && !project_.title->isEmpty()
                                  ? *project_.title
                                  : uiText(&AppLocalizations::untitledProject, "Untitled Job");
    auto* title = new QLabel(body);
    title->setObjectName(QStringLiteral("ProjectCardTitle"));
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    title->setMinimumWidth(40);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title->setText(titleText);
    title->setToolTip(titleText);
    header->addWidget(title, 1);
    const QColor stage = QColor::fromRgba(projectStageColor(project_));
    auto* stageIcon = new QLabel(body);
    stageIcon->setPixmap(getIconFromName(projectStageIcon(project_), 14, stage).pixmap(14, 14));
    auto* stageChip = new StatusBadge(StatusBadgeOptions{.label = projectStageText(project_),
                                                         .variant = BadgeVariant::neutral,
                                                         .size = BadgeSize::medium,
                                                         .tone = stage},
                                      body);
    stageChip->setObjectName(QStringLiteral("ProjectStageChip"));
    header->addWidget(stageIcon);
    header->addWidget(stageChip);
    column->addLayout(header);

    if (const std::optional<QString> address = fullAddress(project_)) {
        auto* line = new QHBoxLayout();
        line->setSpacing(4);
        line->addWidget(glyphLabel(Glyph::locationOn, 14, theme.scheme.onSurfaceVariant, body), 0,
                        Qt::AlignTop);
        auto* text = new QLabel(*address, body);
        text->setWordWrap(true);
        text->setMaximumHeight(text->fontMetrics().lineSpacing() * 2 + 4);
        styleLabel(text, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        line->addWidget(text, 1);
        column->addLayout(line);
    }
    if (const QString types = typeLine(project_); !types.isEmpty()) {
        auto* text = new QLabel(types, body);
        text->setObjectName(QStringLiteral("ProjectTypeLine"));
        styleLabel(text, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        column->addWidget(text);
    }
    auto* meta = new QHBoxLayout();
    meta->setSpacing(4);
    bool anyMeta = false;
    if (project_.quotesCount > 0) {
        meta->addWidget(glyphLabel(Glyph::receipt, 14, theme.scheme.onSurfaceVariant, body));
        auto* count = new QLabel(QString::number(project_.quotesCount), body);
        count->setObjectName(QStringLiteral("ProjectQuotesCount"));
        styleLabel(count, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        meta->addWidget(count);
        meta->addSpacing(10);
        anyMeta = true;
    }
    if (project_.createdAt) {
        meta->addWidget(glyphLabel(Glyph::calendar, 14, theme.scheme.onSurfaceVariant, body));
        auto* date =
            new QLabel(uiTexts().formatShortDate(project_.createdAt->toLocal().toQDateTime().date()), body);
        date->setObjectName(QStringLiteral("ProjectCreatedDate"));
        styleLabel(date, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        meta->addWidget(date);
        anyMeta = true;
    }
    meta->addStretch(1);
    if (anyMeta) {
        column->addLayout(meta);
    } else {
        delete meta;
    }
    row->addLayout(column, 1);
    row->addWidget(glyphLabel(Glyph::chevronRight, 20, theme.scheme.onSurfaceVariant, body), 0,
                   Qt::AlignVCenter);
    return body;
}

void ExpandableProjectCard::renderToggle() {
    const ThemeData& theme = AppTheme::current();
    const QString text = expanded_ ? uiText(&AppLocalizations::hideDetails, "Hide details")
                                   : uiText(&AppLocalizations::showDetails, "Show details");
    auto* bar = new ClickableFrame([this] { setExpanded(!expanded_); }, this);
    bar->setObjectName(QStringLiteral("ProjectDetailsToggle"));
    bar->setStyleSheet(QStringLiteral("#ProjectDetailsToggle { border-top: 1px solid %1; }")
                           .arg(theme.scheme.outlineVariant.name()));
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(8, 6, 8, 6);
    line->setSpacing(4);
    line->addStretch(1);
    line->addWidget(
        glyphLabel(expanded_ ? Glyph::expandLess : SectionGlyph::expandMore, 18, theme.scheme.primary, bar));
    auto* label = new QLabel(text, bar);
    styleLabel(label, TextRole::labelMedium, theme.scheme.primary, QFont::DemiBold);
    line->addWidget(label);
    line->addStretch(1);
    toggle_ = bar;
    column_->insertWidget(1, bar);
}

void ExpandableProjectCard::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    // The bar may be what was clicked: it goes once the click is over.
    if (toggle_) {
        toggle_->hide();
        toggle_->deleteLater();
        toggle_ = nullptr;
    }
    renderToggle();
    if (expanded_) {
        children_ = new ProjectChildrenPanel(container_, project_.id, this);
        column_->addWidget(children_);
    } else if (children_) {
        children_->hide();
        children_->deleteLater();
        children_ = nullptr;
    }
}

void ExpandableProjectCard::showContextMenu(const QPoint& globalPosition) {
    if (!onDelete_) return;
    RecordMenuEntry entry{QStringLiteral("delete"), Glyph::deleteOutline,
                          uiText(&AppLocalizations::deleteProject, "Delete Job"), true};
    QMenu* menu = recordMenu(
        {entry},
        [this](const QString& value) {
            if (value == u"delete" && onDelete_) onDelete_();
        },
        this);
    menu->popup(globalPosition);
}

}  // namespace hm
