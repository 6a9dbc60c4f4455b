#include "presentation/features/projects_board/project_kanban_card.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "core/utils/currency_formatter.h"
#include "data/models/project/project_extensions.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/project_source_badge.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/retryable_network_thumbnail.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr quint32 kKanbanGreen = 0xFF2B7A48;
constexpr quint32 kKanbanAmber = 0xFFFFC107;
constexpr quint32 kKanbanDarkAmber = 0xFF8C5A00;
constexpr quint32 kKanbanRed = 0xFFBF2E28;
constexpr char16_t kKanbanDragGlyph = 0xe945;          // drag_indicator
constexpr char16_t kKanbanArchitectureGlyph = 0xea3b;  // architecture
constexpr char16_t kKanbanStorefrontGlyph = 0xea12;    // storefront

std::optional<QString> kanbanDrawingUrl(const Project& project) {
    if (project.latestDrawingThumbnail && !project.latestDrawingThumbnail->isEmpty())
        return project.latestDrawingThumbnail;
    if (project.drawingUrl && !project.drawingUrl->isEmpty()) return project.drawingUrl;
    if (!project.drawingUrls.isEmpty()) return project.drawingUrls.first();
    return std::nullopt;
}

std::optional<QString> kanbanLocation(const Project& project) {
    if (project.formattedAddress && !project.formattedAddress->isEmpty()) return project.formattedAddress;
    if (const std::optional<QString> full = fullAddress(project); full && !full->isEmpty()) return full;
    QStringList parts;
    for (const std::optional<QString>& part : {project.address, project.city, project.state})
        if (part && !part->isEmpty()) parts << *part;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

QString ProjectKanbanCard::cardTitle(const Project& project) {
    QString title = localizedTitle(project, projectTexts());
    if (project.activePhase && !project.activePhase->name.isEmpty())
        title += QStringLiteral(" \u00B7 ") + project.activePhase->name;
    return title;
}

QString ProjectKanbanCard::deadlineText(const Project& project, const QDateTime& now) {
    if (!project.deadline) return {};
    const QDateTime due = project.deadline->toQDateTime().toLocalTime();
    const QString date = QLocale().toString(due.date(), QStringLiteral("M/d"));
    if (isClosed(project)) return date;
    const qint64 days = now.secsTo(due) / 86400;
    const AppLocalizations& t = uiTexts();
    if (days < 0) return t.overdue();
    if (days == 0) return t.today();
    if (days <= 7) return QString::number(days) + QLatin1Char(' ') + t.days();
    return date;
}

quint32 ProjectKanbanCard::deadlineColor(const Project& project, const QDateTime& now) {
    if (!project.deadline || isClosed(project)) return 0;
    const qint64 days = now.secsTo(project.deadline->toQDateTime()) / 86400;
    if (days < 0) return kKanbanRed;
    if (days <= 3) return kKanbanDarkAmber;
    if (days <= 7) return kKanbanAmber;
    return 0;
}

ProjectKanbanCard::ProjectKanbanCard(ProjectKanbanCardOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ProjectKanbanCard"));
    const Project& project = options_.project;
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const bool dark = colors[u"surface"].lightness() < 128;
    const QColor background = dark ? QColor::fromRgba(0xFF1B1E21) : QColor(Qt::white);
    setStyleSheet(
        QStringLiteral("#ProjectKanbanCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(background), AppColors::css(colors[u"line"]))
            .arg(scaledRadius(this, 12)));
    setCursor(options_.syncing ? Qt::BusyCursor : Qt::PointingHandCursor);
    // The card takes its column's width; a footer wider than that is cut inside the card, never past it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const auto& fields = options_.fields;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    const std::optional<QString> drawing = kanbanDrawingUrl(project);
    if (kanbanFieldVisible(fields, QStringLiteral("thumbnail"))) {
        QWidget* zone = nullptr;
        if (drawing) {
            zone = new RetryableNetworkThumbnail(*drawing, this);
            zone->setFixedHeight(100);
        } else {
            zone = new QWidget(this);
            zone->setObjectName(QStringLiteral("kanbanNoDrawing"));
            zone->setFixedHeight(60);
            auto* centre = new QVBoxLayout(zone);
            centre->setContentsMargins(0, 8, 0, 4);
            centre->setSpacing(2);
            auto* icon = new QLabel(zone);
            icon->setPixmap(glyphPixmap(kKanbanArchitectureGlyph, 24, AppColors::withAlpha(muted, 0.6)));
            icon->setAlignment(Qt::AlignCenter);
            centre->addWidget(icon);
            auto* text = new QLabel(uiTexts().noDrawingYet(), zone);
            styleLabel(text, TextRole::bodySmall, AppColors::withAlpha(muted, 0.7));
            QFont italic = text->font();
            italic.setItalic(true);
            text->setFont(italic);
            text->setAlignment(Qt::AlignCenter);
            centre->addWidget(text);
        }
        outer->addWidget(zone);
        // The handle lives in the drawing zone: a card without the zone only moves between columns.
        if (options_.reorderPosition && !options_.syncing) {
            auto* handle = new QLabel(this);
            handle->setObjectName(QStringLiteral("kanbanReorderHandle"));
            handle->setPixmap(glyphPixmap(kKanbanDragGlyph, 18, muted));
            handle->setAlignment(Qt::AlignCenter);
            handle->setFixedSize(28, 28);
            handle->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 14px; }")
                                      .arg(AppColors::css(colors[u"surface-2"])));
            handle->setCursor(Qt::SizeVerCursor);
            handle->setToolTip(uiTexts().dragToReorder());
            handle->setAttribute(Qt::WA_TransparentForMouseEvents);
            handle_ = handle;
        }
    }

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(0);
    outer->addLayout(body);
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(8);
    if (project.priority == ProjectPriority::urgent || project.priority == ProjectPriority::high) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("kanbanPriorityBar"));
        bar->setFixedSize(4, 44);
        const QColor tone =
            QColor::fromRgba(project.priority == ProjectPriority::urgent ? kKanbanRed : kKanbanAmber);
        bar->setStyleSheet(QStringLiteral("#kanbanPriorityBar { background: %1; border-radius: 2px; }")
                               .arg(AppColors::css(tone)));
        headerRow->addWidget(bar, 0, Qt::AlignTop);
    }
    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    headerRow->addLayout(header, 1);
    if (ProjectSourceBadge::isOnlineRequest(project.source)) {
        auto* online = new QHBoxLayout;
        online->addWidget(new ProjectSourceBadge(project.source, true, this));
        online->addStretch(1);
        header->addLayout(online);
    }
    const bool pickup = std::any_of(project.scheduledActivities.begin(), project.scheduledActivities.end(),
                                    [](const ProjectActivitySummary& activity) {
                                        return activity.type == ScheduledActivityType::pickup;
                                    });
    if (pickup) {
        const QColor tone = QColor::fromRgba(kKanbanDarkAmber);
        auto* chip = kanbanCardChip(uiTexts().activityTypePickup(), kKanbanStorefrontGlyph, tone, this);
        chip->setObjectName(QStringLiteral("kanbanPickupChip"));
        auto* line = new QHBoxLayout;
        line->addWidget(chip);
        line->addStretch(1);
        header->addLayout(line);
    }
    QStringList headerKeys = kanbanOrderedZone(fields, QStringLiteral("header"), kanbanDefaultHeaderKeys());
    // A bill-to account names the payer; the job's own name then heads the card above the client.
    const qsizetype client = headerKeys.indexOf(QStringLiteral("client"));
    const qsizetype name = headerKeys.indexOf(QStringLiteral("name"));
    if (project.billToAccountName && !project.billToAccountName->isEmpty() && client >= 0 && name > client)
        headerKeys.swapItemsAt(client, name);
    for (const QString& key : headerKeys)
        if (QWidget* field = headerField(key)) header->addWidget(field);
    body->addLayout(headerRow);

    if (!project.scheduledActivities.empty() && kanbanFieldVisible(fields, QStringLiteral("activities"))) {
        body->addSpacing(4);
        body->addWidget(kanbanActivitiesMiniList(project.scheduledActivities, options_.activityChrome, this));
    }
    body->addSpacing(8);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(0);
    const QStringList footerKeys =
        kanbanOrderedZone(fields, QStringLiteral("footer"), kanbanDefaultFooterKeys());
    for (const QString& key : footerKeys) {
        if (key != u"value" && key != u"daysInStage") continue;
        if (QWidget* chip = footerChip(key)) {
            footer->addWidget(chip);
            footer->addSpacing(6);
        }
    }
    if (project.isBeingEdited && project.editingUserName && !project.editingUserName->isEmpty()) {
        footer->addWidget(kanbanEditingIndicator(*project.editingUserName, this), 1);
        footer->addSpacing(6);
    }
    footer->addStretch(1);
    for (const QString& key : footerKeys) {
        if (key != u"deadline" && key != u"counts" && key != u"pendingTasks" && key != u"checklist") continue;
        if (QWidget* chip = footerChip(key)) footer->addWidget(chip);
    }
    body->addLayout(footer);

    if (options_.syncing) {
        auto* dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(0.7);
        setGraphicsEffect(dim);
        cover_ = new QWidget(this);
        cover_->setObjectName(QStringLiteral("kanbanSyncCover"));
        cover_->setStyleSheet(QStringLiteral("#kanbanSyncCover { background: %1; border-radius: %2px; }")
                                  .arg(AppColors::css(AppColors::withAlpha(colors[u"surface"], 0.5)))
                                  .arg(scaledRadius(this, 12)));
        auto* centre = new QVBoxLayout(cover_);
        centre->addWidget(new AppLoader(24, {}, {}, cover_), 0, Qt::AlignCenter);
        cover_->raise();
    }
}

std::optional<KanbanFieldStyle> ProjectKanbanCard::styleOf(const QString& key) const {
    const auto found = options_.styles.find(key);
    if (found == options_.styles.end()) return std::nullopt;
    return found->second;
}

QWidget* ProjectKanbanCard::wrapFieldBackground(const QString& key, QWidget* view) {
    const std::optional<KanbanFieldStyle> style = styleOf(key);
    const std::optional<quint32> background = style ? style->bgColor() : std::nullopt;
    if (!background) return view;
    auto* wrap = new QFrame(this);
    wrap->setObjectName(QStringLiteral("kanbanFieldBackground"));
    wrap->setStyleSheet(QStringLiteral("#kanbanFieldBackground { background: %1; border-radius: 4px; }")
                            .arg(AppColors::css(QColor::fromRgba(*background))));
    auto* inside = new QHBoxLayout(wrap);
    inside->setContentsMargins(4, 1, 4, 1);
    view->setParent(wrap);
    inside->addWidget(view);
    return wrap;
}

QWidget* ProjectKanbanCard::headerField(const QString& key) {
    const Project& project = options_.project;
    if (!kanbanFieldVisible(options_.fields, key)) return nullptr;
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const auto iconLine = [&](char16_t glyph, const QString& text) -> QWidget* {
        const std::optional<KanbanFieldStyle> style = styleOf(key);
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        const std::optional<quint32> tone = style ? style->color() : std::nullopt;
        auto* icon = new QLabel(line);
        const int size = int(12 * kanbanStyleSizeFactor(style) + 0.5);
        icon->setPixmap(glyphPixmap(glyph, size, tone ? QColor::fromRgba(*tone) : muted));
        row->addWidget(icon, 0, Qt::AlignTop);
        QLabel* label = kanbanStyledLabel(text, TextRole::bodySmall, muted, 0, style, line);
        label->setMinimumWidth(20);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setToolTip(text);
        row->addWidget(label, 1);
        line->setObjectName(QStringLiteral("kanbanField_") + key);
        return wrapFieldBackground(key, line);
    };
    if (key == u"name") {
        const bool hasClient = project.client && !project.client->name.isEmpty();
        std::optional<KanbanFieldStyle> style = styleOf(QStringLiteral("name"));
        if (!hasClient)
            if (std::optional<KanbanFieldStyle> clientStyle = styleOf(QStringLiteral("client")))
                style = clientStyle;
        QLabel* title =
            kanbanStyledLabel(cardTitle(project), TextRole::titleSmall, colors[u"ink"], 600, style, this);
        title->setObjectName(QStringLiteral("kanbanCardTitle"));
        title->setWordWrap(true);
        title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
        return wrapFieldBackground(key, title);
    }
    if (key == u"code") {
        if (!project.code || project.code->isEmpty()) return nullptr;
        const std::optional<KanbanFieldStyle> style = styleOf(key);
        const std::optional<quint32> fill = style ? style->bgColor() : std::nullopt;
        QLabel* code =
            kanbanStyledLabel(*project.code, TextRole::labelSmall, colors[u"on-primary"], 700, style, this);
        code->setObjectName(QStringLiteral("kanbanCodeBadge"));
        code->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 3px; padding: 1px 6px; }")
                                .arg(AppColors::css(fill ? QColor::fromRgba(*fill) : colors[u"primary"])));
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(code);
        row->addStretch(1);
        return line;
    }
    if (key == u"client") {
        if (!project.client || project.client->name.isEmpty()) return nullptr;
        return iconLine(Glyph::personOutline, project.client->name);
    }
    if (key == u"billToAccount") {
        if (!project.billToAccountName || project.billToAccountName->isEmpty()) return nullptr;
        return iconLine(Glyph::business, *project.billToAccountName);
    }
    if (key == u"salesperson") {
        if (!project.salesperson || project.salesperson->name.isEmpty()) return nullptr;
        return iconLine(Glyph::supportAgent, project.salesperson->name);
    }
    if (key == u"location") {
        const std::optional<QString> place = kanbanLocation(project);
        if (!place) return nullptr;
        QLabel* where = kanbanStyledLabel(*place, TextRole::bodySmall, muted, 0, styleOf(key), this);
        where->setObjectName(QStringLiteral("kanbanField_location"));
        where->setWordWrap(true);
        where->setMaximumHeight(where->fontMetrics().lineSpacing() * 2 + 2);
        return wrapFieldBackground(key, where);
    }
    return nullptr;
}

QWidget* ProjectKanbanCard::footerChip(const QString& key) {
    const Project& project = options_.project;
    if (!kanbanFieldVisible(options_.fields, key)) return nullptr;
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const std::optional<KanbanFieldStyle> style = styleOf(key);
    if (key == u"value") {
        const double value = project.activePhase
                                 ? project.activePhase->total
                                 : project.totalValue.value_or(project.estimatedValue.value_or(0));
        if (value <= 0 || options_.money.hideProjectValues) return nullptr;
        const bool quoted = project.quotesCount > 0;
        if (!quoted && !options_.money.visible) return nullptr;
        const QString amount =
            CurrencyFormatter::formatFromSettings(uiTexts().locale(), options_.money.format, value);
        const QString text = !options_.money.visible ? QStringLiteral("***")
                             : quoted                ? amount
                                                     : QStringLiteral("~") + amount;
        const QColor tone = quoted ? QColor::fromRgba(kKanbanGreen) : muted;
        const std::optional<quint32> fill = style ? style->bgColor() : std::nullopt;
        auto* chip = new QFrame(this);
        chip->setObjectName(QStringLiteral("kanbanValueChip"));
        chip->setStyleSheet(
            QStringLiteral("#kanbanValueChip { background: %1; border-radius: 4px; }")
                .arg(AppColors::css(fill ? QColor::fromRgba(*fill) : AppColors::withAlpha(tone, 0.10))));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(6, 2, 6, 2);
        QLabel* label = kanbanStyledLabel(text, TextRole::labelLarge, tone, quoted ? 600 : 500, style, chip);
        label->setObjectName(QStringLiteral("kanbanValueText"));
        row->addWidget(label);
        return chip;
    }
    if (key == u"daysInStage") {
        if (project.daysInStage <= 0) return nullptr;
        return kanbanDaysInStageChip(project.daysInStage, style, this);
    }
    if (key == u"deadline") {
        if (!project.deadline) return nullptr;
        const QDateTime now = Clock::instance().now();
        const quint32 toneValue = deadlineColor(project, now);
        const QColor tone = toneValue ? QColor::fromRgba(toneValue) : muted;
        const std::optional<quint32> fill = style ? style->bgColor() : std::nullopt;
        const std::optional<quint32> iconTone = style ? style->color() : std::nullopt;
        auto* chip = new QFrame(this);
        chip->setObjectName(QStringLiteral("kanbanDeadlineChip"));
        chip->setStyleSheet(
            QStringLiteral("#kanbanDeadlineChip { background: %1; border-radius: 4px; }")
                .arg(AppColors::css(fill ? QColor::fromRgba(*fill) : AppColors::withAlpha(tone, 0.10))));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(6, 2, 6, 2);
        row->setSpacing(2);
        auto* icon = new QLabel(chip);
        icon->setPixmap(glyphPixmap(Glyph::schedule, int(12 * kanbanStyleSizeFactor(style) + 0.5),
                                    iconTone ? QColor::fromRgba(*iconTone) : tone));
        row->addWidget(icon);
        row->addWidget(
            kanbanStyledLabel(deadlineText(project, now), TextRole::labelMedium, tone, 500, style, chip));
        return chip;
    }
    if (key == u"counts") {
        if (project.drawingsCount <= 0 && project.quotesCount <= 0) return nullptr;
        auto* counts = new QWidget(this);
        auto* row = new QHBoxLayout(counts);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        if (project.drawingsCount > 0)
            row->addWidget(
                kanbanIconCount(kKanbanArchitectureGlyph, project.drawingsCount, muted, style, counts));
        if (project.quotesCount > 0)
            row->addWidget(kanbanIconCount(Glyph::receipt, project.quotesCount, muted, style, counts));
        return counts;
    }
    if (key == u"pendingTasks") {
        if (project.pendingTasksCount <= 0) return nullptr;
        return kanbanIconCount(Glyph::warningAmber, project.pendingTasksCount,
                               QColor::fromRgba(project.hasOverdueTasks ? kKanbanRed : kKanbanAmber), style,
                               this);
    }
    if (key == u"checklist") {
        if (!project.checklistCompletion || *project.checklistCompletion <= 0) return nullptr;
        return kanbanChecklistBadge(*project.checklistCompletion, style, this);
    }
    return nullptr;
}

void ProjectKanbanCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (cover_) cover_->setGeometry(rect());
    if (handle_) handle_->move(width() - handle_->width() - 4, 8);
}

void ProjectKanbanCard::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    if (options_.syncing || event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressPoint_ = event->position().toPoint();
    fromHandle_ = handle_ && handle_->geometry().adjusted(-4, -4, 4, 4).contains(pressPoint_);
    held_.start();
    // Taken here, so the board under the card does not start dragging its background.
    event->accept();
}

void ProjectKanbanCard::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    if (!pressed_ || options_.syncing) return;
    if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    // The handle reorders inside the column at once; the card itself lifts out only after a held press.
    if (fromHandle_) {
        pressed_ = false;
        startReorder();
        return;
    }
    if (!options_.draggable || held_.elapsed() < kDragHoldMs) return;
    pressed_ = false;
    startDrag();
}

void ProjectKanbanCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    const bool tap =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tap && !options_.syncing && options_.onTap) options_.onTap();
}

void ProjectKanbanCard::contextMenuEvent(QContextMenuEvent* event) {
    if (!options_.syncing && options_.onMenu) options_.onMenu(event->globalPos());
}

void ProjectKanbanCard::startDrag() {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), kanbanCardKey(options_.project).toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(pressPoint_);
    auto* faded = new QGraphicsOpacityEffect(this);
    faded->setOpacity(0.3);
    setGraphicsEffect(faded);
    const QPointer<ProjectKanbanCard> self(this);
    drag->exec(Qt::MoveAction);
    if (self) setGraphicsEffect(nullptr);
}

void ProjectKanbanCard::startReorder() {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(
        QString::fromLatin1(kReorderMimeType),
        (options_.columnKey + QLatin1Char('\n') + QString::number(*options_.reorderPosition)).toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(pressPoint_);
    drag->exec(Qt::MoveAction);
}

}  // namespace hm
