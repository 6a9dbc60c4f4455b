#include "presentation/features/projects_board/kanban_board.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/projects_board/kanban_board_rules.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

constexpr char16_t kBoardChevronLeft = 0xe5cb;   // chevron_left
constexpr char16_t kBoardChevronRight = 0xe5cc;  // chevron_right

QToolButton* boardEdgeButton(char16_t glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    const HmColors& colors = hmColors(parent);
    button->setIcon(glyphIcon(glyph, 24, colors[u"muted"]));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(36, 36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 18px; }"
                       " QToolButton:hover { background: %3; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]),
                 AppColors::css(colors[u"surface-2"])));
    return button;
}

}  // namespace

KanbanBoard::KanbanBoard(KanbanColumnActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("KanbanBoard"));
    setFocusPolicy(Qt::ClickFocus);
    actions_.find = [this](const QString& key) { return findCard(key); };
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scroll_);
    row_ = new QHBoxLayout(content);
    row_->setContentsMargins(16, 8, 16, 8);
    row_->setSpacing(12);
    scroll_->setWidget(content);
    outer->addWidget(scroll_);
    left_ = boardEdgeButton(kBoardChevronLeft, this);
    right_ = boardEdgeButton(kBoardChevronRight, this);
    connect(left_, &QToolButton::clicked, this, &KanbanBoard::scrollLeft);
    connect(right_, &QToolButton::clicked, this, &KanbanBoard::scrollRight);
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &KanbanBoard::updateEdgeButtons);
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &KanbanBoard::revealColumns);
    // The board's background (the row between and under the columns) drags the board sideways.
    scroll_->viewport()->installEventFilter(this);
    scroll_->viewport()->setCursor(Qt::OpenHandCursor);
    connect(scroll_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &KanbanBoard::updateEdgeButtons);
    updateEdgeButtons();
}

void KanbanBoard::setData(const KanbanBoardData& data) {
    const int offset = scroll_->horizontalScrollBar()->value();
    QList<ColumnInput> inputs;
    shownCards_.clear();
    for (const KanbanStage& stage : data.stages) {
        QList<Project> given;
        for (const KanbanColumn& entry : data.jobsByStage)
            if (entry.key == stage.slug) given = entry.cards;
        ColumnInput input{stage,
                          effectiveColumnProjects(stage, given, data.overlay, data.pending),
                          {},
                          data.wipLimitsEnabled,
                          data.look};
        for (const PendingProjectMove& move : data.pending)
            if (move.toStage.id == stage.id) input.arriving << move.projectId;
        shownCards_ += input.jobs;
        inputs << input;
    }
    const QList<KanbanColumnView*> current = columns();
    const bool sameStages = current.size() == inputs.size() && drawn_.size() == inputs.size();
    if (!sameStages) {
        while (QLayoutItem* item = row_->takeAt(0)) {
            if (QWidget* widget = item->widget()) widget->deleteLater();
            delete item;
        }
        for (const ColumnInput& input : inputs)
            row_->addWidget(new KanbanColumnView(input.stage, data.stages, input.jobs, input.arriving,
                                                 input.wipLimitsEnabled, input.look, actions_,
                                                 scroll_->widget()));
        row_->addStretch(1);
    } else {
        // Only the columns whose jobs or look changed are drawn again; a move touches two.
        for (int i = 0; i < inputs.size(); ++i) {
            if (inputs.at(i) == drawn_.at(i)) continue;
            const ColumnInput& input = inputs.at(i);
            auto* fresh =
                new KanbanColumnView(input.stage, data.stages, input.jobs, input.arriving,
                                     input.wipLimitsEnabled, input.look, actions_, scroll_->widget());
            fresh->takeScrollFrom(current.at(i));
            row_->replaceWidget(current.at(i), fresh);
            current.at(i)->hide();
            current.at(i)->deleteLater();
        }
    }
    drawn_ = inputs;
    scroll_->horizontalScrollBar()->setValue(offset);
    revealColumns();
    updateEdgeButtons();
}

void KanbanBoard::revealColumns() {
    // Placed by position, so that it works before the row was laid out for the first time.
    const int offset = scroll_->horizontalScrollBar()->value();
    const int window = std::max(scroll_->viewport()->width(), width());
    const int left = offset - KanbanColumnView::kWidth;
    const int right = offset + window + KanbanColumnView::kWidth;
    const QMargins margins = row_->contentsMargins();
    const QList<KanbanColumnView*> shown = columns();
    for (int i = 0; i < shown.size(); ++i) {
        const int start = margins.left() + i * (KanbanColumnView::kWidth + row_->spacing());
        if (start + KanbanColumnView::kWidth >= left && start <= right) shown.at(i)->reveal();
    }
}

void KanbanBoard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    revealColumns();
}

bool KanbanBoard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != scroll_->viewport()) return QWidget::eventFilter(watched, event);
    QScrollBar* bar = scroll_->horizontalScrollBar();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            setFocus(Qt::MouseFocusReason);
            if (press->button() == Qt::LeftButton) {
                grab_ = std::make_pair(int(press->globalPosition().x()), bar->value());
                scroll_->viewport()->setCursor(Qt::ClosedHandCursor);
            }
            break;
        }
        case QEvent::MouseMove:
            if (grab_) {
                // The content follows the pointer: moving left shows what lies to the right.
                const int moved = grab_->first - int(static_cast<QMouseEvent*>(event)->globalPosition().x());
                bar->setValue(std::clamp(grab_->second + moved, 0, bar->maximum()));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (grab_) {
                grab_.reset();
                scroll_->viewport()->setCursor(Qt::OpenHandCursor);
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

QList<KanbanColumnView*> KanbanBoard::columns() const {
    QList<KanbanColumnView*> shown;
    for (int i = 0; i < row_->count(); ++i)
        if (auto* column = dynamic_cast<KanbanColumnView*>(row_->itemAt(i)->widget())) shown << column;
    return shown;
}

KanbanColumnView* KanbanBoard::column(const QString& slug) const {
    for (KanbanColumnView* column : columns())
        if (column->stage().slug == slug) return column;
    return nullptr;
}

std::optional<Project> KanbanBoard::findCard(const QString& cardKey) const {
    for (const Project& job : shownCards_)
        if (kanbanCardKey(job) == cardKey) return job;
    return std::nullopt;
}

void KanbanBoard::scrollLeft() {
    QScrollBar* bar = scroll_->horizontalScrollBar();
    bar->setValue(std::max(bar->value() - kScrollStep, 0));
}

void KanbanBoard::scrollRight() {
    QScrollBar* bar = scroll_->horizontalScrollBar();
    bar->setValue(std::min(bar->value() + kScrollStep, bar->maximum()));
}

void KanbanBoard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left) {
        scrollLeft();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        scrollRight();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KanbanBoard::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void KanbanBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    revealColumns();
    updateEdgeButtons();
}

void KanbanBoard::updateEdgeButtons() {
    const QScrollBar* bar = scroll_->horizontalScrollBar();
    const int middle = (height() - left_->height()) / 2;
    left_->move(6, middle);
    right_->move(width() - right_->width() - 6, middle);
    left_->setVisible(bar->value() > 0);
    right_->setVisible(bar->value() < bar->maximum());
    left_->raise();
    right_->raise();
}

}  // namespace hm
