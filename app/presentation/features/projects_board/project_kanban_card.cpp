#include "presentation/features/projects_board/project_kanban_card.h"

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
constexpr char16_t kKanbanDragGlyph = 0xe945;  // drag_indicator

QWidget* kanbanChip(const QString& text, char16_t icon, const QColor& color, QWidget* parent) {
    auto* chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("kanbanChip"));
    chip->setStyleSheet(QStringLiteral("#kanbanChip { background: %1; border-radius: 4px; }")
                            .arg(AppColors::css(AppColors::withAlpha(color, 0.10))));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(3);
    if (icon) {
        auto* glyph = new QLabel(chip);
        glyph->setPixmap(glyphPixmap(icon, 12, color));
        row->addWidget(glyph);
    }
    auto* label = new QLabel(text, chip);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelMedium, color, 600);
    row->addWidget(label);
    return chip;
}

QHBoxLayout* kanbanIconLine(char16_t icon, const QString& text, const QColor& color, QWidget* parent) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(glyphPixmap(icon, 12, color));
    line->addWidget(glyph, 0, Qt::AlignTop);
    auto* label = tileLabel(text, TextRole::bodySmall, color, parent);
    line->addWidget(label, 1);
    return line;
}

std::optional<QString> kanbanLocation(const Project& project) {
    if (project.formattedAddress && !project.formattedAddress->isEmpty()) return project.formattedAddress;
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

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    if (project.priority == ProjectPriority::urgent || project.priority == ProjectPriority::high) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("kanbanPriorityBar"));
        bar->setFixedSize(4, 44);
        const QColor tone =
            QColor::fromRgba(project.priority == ProjectPriority::urgent ? kKanbanRed : kKanbanAmber);
        bar->setStyleSheet(QStringLiteral("#kanbanPriorityBar { background: %1; border-radius: 2px; }")
                               .arg(AppColors::css(tone)));
        row->addWidget(bar, 0, Qt::AlignTop);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    row->addLayout(column, 1);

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
    auto* title = tileLabel(cardTitle(project), TextRole::titleSmall, colors[u"ink"], this, 600);
    title->setObjectName(QStringLiteral("kanbanCardTitle"));
    title->setWordWrap(true);
    column->addWidget(title);
    const bool hasClient = project.client && !project.client->name.isEmpty();
    const bool hasAccount = project.billToAccountName && !project.billToAccountName->isEmpty();
    // A bill-to account names the payer; the job's own name then heads the card above the client.
    if (hasClient) column->addLayout(kanbanIconLine(Glyph::person, project.client->name, muted, this));
    if (hasAccount)
        column->addLayout(kanbanIconLine(Glyph::business, *project.billToAccountName, muted, this));
    if (const std::optional<QString> place = kanbanLocation(project)) {
        auto* where = tileLabel(*place, TextRole::bodySmall, muted, this);
        where->setWordWrap(true);
        where->setMaximumHeight(34);
        column->addWidget(where);
    }

    auto* footer = new QHBoxLayout;
    footer->setSpacing(6);
    footer->setContentsMargins(0, 6, 0, 0);
    const double value = project.activePhase
                             ? project.activePhase->total
                             : project.totalValue.value_or(project.estimatedValue.value_or(0));
    if (value > 0 && !options_.money.hideProjectValues) {
        if (const std::optional<QString> text = ProjectCard::valueText(project, options_.money)) {
            const bool quoted = project.quotesCount > 0;
            if (quoted || options_.money.visible) {
                const QString shown = quoted ? *text : QStringLiteral("~") + *text;
                auto* chip = kanbanChip(shown, 0, quoted ? QColor::fromRgba(kKanbanGreen) : muted, this);
                chip->setObjectName(QStringLiteral("kanbanValueChip"));
                footer->addWidget(chip);
            }
        }
    }
    if (project.daysInStage > 0) {
        const quint32 tone = project.daysInStage > 14  ? kKanbanRed
                             : project.daysInStage > 7 ? kKanbanDarkAmber
                                                       : 0;
        footer->addWidget(kanbanChip(QString::number(project.daysInStage) + QStringLiteral("d"),
                                     Glyph::schedule, tone ? QColor::fromRgba(tone) : muted, this));
    }
    footer->addStretch(1);
    const QDateTime now = Clock::instance().now();
    if (project.deadline) {
        const quint32 tone = deadlineColor(project, now);
        footer->addWidget(kanbanChip(deadlineText(project, now), Glyph::schedule,
                                     tone ? QColor::fromRgba(tone) : muted, this));
    }
    if (project.pendingTasksCount > 0) {
        footer->addWidget(kanbanChip(QString::number(project.pendingTasksCount), Glyph::warningAmber,
                                     QColor::fromRgba(project.hasOverdueTasks ? kKanbanRed : kKanbanAmber),
                                     this));
    }
    column->addLayout(footer);

    if (options_.reorderPosition && !options_.syncing) {
        auto* handle = new QLabel(this);
        handle->setObjectName(QStringLiteral("kanbanReorderHandle"));
        handle->setPixmap(glyphPixmap(kKanbanDragGlyph, 18, muted));
        handle->setCursor(Qt::SizeVerCursor);
        handle->setToolTip(uiTexts().dragToReorder());
        handle->setAttribute(Qt::WA_TransparentForMouseEvents);
        handle->adjustSize();
        handle_ = handle;
    }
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
