#include "presentation/features/projects_board/kanban_filter_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/models/project/project_enums.h"
#include "data/state/crm/kanban_filters_state.h"
#include "data/state/crm/project_types_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr quint32 kFilterSystemTypeColor = 0xFF2196F3;
constexpr quint32 kFilterCompanyTypeColor = 0xFF9C27B0;
constexpr quint32 kFilterOverdueColor = 0xFF8C5A00;

QPushButton* boardFilterChip(const QString& text, const QColor& color, bool selected, const QIcon& icon,
                             QWidget* parent) {
    auto* chip = new QPushButton(selected ? QIcon() : icon, text, parent);
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setIconSize(QSize(14, 14));
    const HmColors& colors = hmColors(parent);
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 14px;"
                       " padding: 4px 10px; font-size: 12px; }")
            .arg(selected ? AppColors::css(AppColors::withAlpha(color, 0.12)) : QStringLiteral("transparent"),
                 AppColors::css(selected ? color : colors[u"ink"]),
                 AppColors::css(selected ? color : AppColors::withAlpha(colors[u"line"], 0.9))));
    return chip;
}

// One sideways-scrolling row of chips headed by a small label.
QHBoxLayout* boardFilterRow(const QString& label, QVBoxLayout* rows, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFixedHeight(40);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                       // A thin thumb without arrows: the row still scrolls, the bar stays out of the way.
                       " QScrollBar:horizontal { height: 4px; background: transparent; border: none; }"
                       " QScrollBar::handle:horizontal { background: rgba(0, 0, 0, 60); border-radius: 2px;"
                       " min-width: 24px; }"
                       " QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"));
    auto* inner = new QWidget(scroll);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    auto* title = new QLabel(label, inner);
    styleLabel(title, TextRole::labelSmall, hmColors(parent)[u"muted"], 600);
    title->setMinimumWidth(64);
    row->addWidget(title);
    scroll->setWidget(inner);
    rows->addWidget(scroll);
    return row;
}

QString filterSortLabel(KanbanSortBy key) {
    const AppLocalizations& t = uiTexts();
    switch (key) {
        case KanbanSortBy::createdAt:
            return t.sortByCreatedAt();
        case KanbanSortBy::deadline:
            return t.deadline();
        case KanbanSortBy::priority:
            return t.priority();
        case KanbanSortBy::clientName:
            return t.sortByClient();
        case KanbanSortBy::daysInStage:
            return t.sortByDaysInStage();
    }
    return {};
}

}  // namespace

KanbanFilterBar::KanbanFilterBar(state::ProviderContainer& container, QWidget* parent)
    : QFrame(parent), container_(container) {
    setObjectName(QStringLiteral("kanbanFilterBar"));
    const HmColors& colors = hmColors(this);
    setStyleSheet(QStringLiteral("#kanbanFilterBar { background: %1; border-bottom: 1px solid %2; }")
                      .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(16, 6, 16, 6);
    rows_->setSpacing(2);
    const auto later = [this](const auto&) { QTimer::singleShot(0, this, &KanbanFilterBar::rebuild); };
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(kanbanFiltersProvider, later)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(projectTypesProvider, later)));
    rebuild();
}

KanbanFilterBar::~KanbanFilterBar() {
    for (auto& watch : watches_) watch->close();
}

void KanbanFilterBar::rebuild() {
    if (content_) {
        rows_->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows_->addWidget(content_);
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const KanbanFilters filters = container_.read(kanbanFiltersProvider);
    state::ProviderContainer* holders = &container_;
    const auto notifier = [holders] { return holders->notifier(kanbanFiltersProvider); };

    const auto types = container_.read(projectTypesProvider);
    if (types.hasValue() && !types.value().isEmpty()) {
        QHBoxLayout* row = boardFilterRow(t.projectType(), rows, content_);
        for (const ProjectType& type : types.value()) {
            const QColor tone =
                QColor::fromRgba(type.isSystem ? kFilterSystemTypeColor : kFilterCompanyTypeColor);
            QPushButton* chip = boardFilterChip(t.translateProjectType(type.name, type.isSystem), tone,
                                                filters.selectedProjectTypeIds.contains(type.id),
                                                getIconFromName(type.resolvedIcon(), 14, tone), content_);
            chip->setObjectName(QStringLiteral("kanbanTypeChip_") + type.id);
            connect(chip, &QPushButton::clicked, this,
                    [notifier, id = type.id] { notifier()->toggleProjectType(id); });
            row->addWidget(chip);
        }
        row->addStretch(1);
    }

    QHBoxLayout* row = boardFilterRow(t.priority(), rows, content_);
    for (ProjectPriority priority :
         {ProjectPriority::low, ProjectPriority::medium, ProjectPriority::high, ProjectPriority::urgent}) {
        const QColor tone = QColor::fromRgba(priorityColor(priority));
        QPixmap dot(10, 10);
        dot.fill(Qt::transparent);
        {
            QPainter painter(&dot);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tone);
            painter.drawEllipse(1, 1, 8, 8);
        }
        QPushButton* chip = boardFilterChip(projectPriorityText(priority), tone,
                                            filters.priorities.contains(priority), QIcon(dot), content_);
        chip->setObjectName(QStringLiteral("kanbanPriorityChip_") + QString::number(int(priority)));
        connect(chip, &QPushButton::clicked, this,
                [notifier, priority] { notifier()->togglePriority(priority); });
        row->addWidget(chip);
    }
    row->addSpacing(12);
    QPushButton* overdue =
        boardFilterChip(t.overdueOnly(), QColor::fromRgba(kFilterOverdueColor), filters.showOverdueOnly,
                        glyphIcon(Glyph::warningAmber, 14, QColor::fromRgba(kFilterOverdueColor)), content_);
    overdue->setObjectName(QStringLiteral("kanbanOverdueChip"));
    connect(overdue, &QPushButton::clicked, this, [notifier] { notifier()->toggleShowOverdueOnly(); });
    row->addWidget(overdue);
    QPushButton* cancelled = boardFilterChip(t.showCancelled(), colors[u"danger"], filters.showCancelled,
                                             glyphIcon(Glyph::block, 14, colors[u"danger"]), content_);
    cancelled->setObjectName(QStringLiteral("kanbanCancelledChip"));
    connect(cancelled, &QPushButton::clicked, this, [notifier] { notifier()->toggleShowCancelled(); });
    row->addWidget(cancelled);
    row->addStretch(1);

    QHBoxLayout* sort = boardFilterRow(t.sortBy(), rows, content_);
    for (KanbanSortBy key : {KanbanSortBy::createdAt, KanbanSortBy::deadline, KanbanSortBy::priority,
                             KanbanSortBy::clientName, KanbanSortBy::daysInStage}) {
        const bool selected = filters.sortBy == key;
        QString label = filterSortLabel(key);
        if (selected) label += filters.sortAscending ? QStringLiteral(" \u2191") : QStringLiteral(" \u2193");
        QPushButton* chip = boardFilterChip(label, colors[u"primary"], selected, QIcon(), content_);
        chip->setObjectName(QStringLiteral("kanbanSortChip_") + QString::number(int(key)));
        connect(chip, &QPushButton::clicked, this, [notifier, key] { notifier()->setSortBy(key); });
        sort->addWidget(chip);
    }
    sort->addStretch(1);

    if (filters.hasActiveFilters()) {
        auto* clear =
            new QPushButton(glyphIcon(Glyph::close, 16, colors[u"primary"]), t.clearFilters(), content_);
        clear->setObjectName(QStringLiteral("kanbanClearFilters"));
        clear->setFlat(true);
        clear->setCursor(Qt::PointingHandCursor);
        connect(clear, &QPushButton::clicked, this, [notifier] { notifier()->clearFilters(); });
        rows->addWidget(clear, 0, Qt::AlignLeft);
    }
}

}  // namespace hm
