#include "presentation/features/projects_board/kanban_column_view.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects_board/kanban_board_rules.h"
#include "presentation/features/projects_board/project_kanban_card.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kColumnBlockGlyph = 0xe14b;    // block
constexpr char16_t kColumnWarningGlyph = 0xf083;  // warning_amber
// How far below the list's window cards are built ahead, so that scrolling never shows a gap.
constexpr int kColumnBuildMargin = 400;
// The list's height before the column was laid out for the first time.
constexpr int kColumnFirstHeight = 800;

QString columnCardKey(const QMimeData* mime) {
    return QString::fromUtf8(mime->data(QString::fromLatin1(ProjectKanbanCard::kMimeType)));
}

// The column key and place of a reorder drag; none for any other drag.
std::optional<std::pair<QString, int>> columnReorderSource(const QMimeData* mime) {
    const QString format = QString::fromLatin1(ProjectKanbanCard::kReorderMimeType);
    if (!mime->hasFormat(format)) return std::nullopt;
    const QStringList parts = QString::fromUtf8(mime->data(format)).split(QLatin1Char('\n'));
    bool ok = false;
    const int index = parts.size() == 2 ? parts.at(1).toInt(&ok) : -1;
    if (!ok) return std::nullopt;
    return std::make_pair(parts.at(0), index);
}

}  // namespace

KanbanColumnView::KanbanColumnView(KanbanStage stage, QList<KanbanStage> boardStages, QList<Project> jobs,
                                   QStringList syncingIds, bool wipLimitsEnabled, KanbanCardLook look,
                                   KanbanColumnActions actions, QWidget* parent)
    : QFrame(parent)
    , stage_(std::move(stage))
    , boardStages_(std::move(boardStages))
    , jobs_(std::move(jobs))
    , syncingIds_(std::move(syncingIds))
    , cardLook_(std::move(look))
    , actions_(std::move(actions)) {
    setObjectName(QStringLiteral("KanbanColumnView"));
    setAcceptDrops(true);
    setFixedWidth(kWidth);
    const HmColors& colors = hmColors(this);
    const KanbanWipStatus wip = kanbanWipStatus(stage_, jobs_.size(), wipLimitsEnabled);
    limitReached_ = wip.limitReached;
    overLimit_ = wip.overLimit;
    const QColor stageColor = QColor::fromRgba(stage_.color());
    const QColor error = colors[u"danger"];
    const QColor accent = overLimit_ ? error : stageColor;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("kanbanColumnStrip"));
    strip->setFixedHeight(3);
    strip->setStyleSheet(QStringLiteral("#kanbanColumnStrip { background: %1; border-top-left-radius: 6px;"
                                        " border-top-right-radius: 6px; }")
                             .arg(AppColors::css(accent)));
    outer->addWidget(strip);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 10, 10, 6);
    header->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(getIconFromName(stage_.icon(), 18, accent).pixmap(18, 18));
    header->addWidget(icon);
    auto* name = new QLabel(kanbanStageDisplayName(stage_), this);
    name->setObjectName(QStringLiteral("kanbanColumnName"));
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, colors[u"ink"], 600);
    header->addWidget(name, 1);
    const AppLocalizations& t = uiTexts();
    auto* badge = new QLabel(
        wip.limit ? t.wipLimitStatus(int(jobs_.size()), int(*wip.limit)) : QString::number(jobs_.size()),
        this);
    badge->setObjectName(QStringLiteral("kanbanColumnCount"));
    QColor badgeBackground = AppColors::withAlpha(stageColor, 0.15);
    QColor badgeText = stageColor;
    if (overLimit_) {
        badgeBackground = error;
        badgeText = Qt::white;
    } else if (limitReached_) {
        badgeBackground = QColor::fromRgba(0xFF8C5A00);
        badgeText = Qt::white;
    } else if (jobs_.isEmpty()) {
        badgeBackground = colors[u"surface-2"];
        badgeText = colors[u"muted"];
    }
    styleLabel(badge, TextRole::labelMedium, badgeText, 700);
    badge->setStyleSheet(badge->styleSheet() +
                         QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: 2px 8px; }")
                             .arg(AppColors::css(badgeBackground)));
    header->addWidget(badge);
    outer->addLayout(header);
    if (overLimit_) {
        auto* warning = new QHBoxLayout;
        warning->setContentsMargins(10, 0, 10, 6);
        warning->setSpacing(4);
        auto* glyph = new QLabel(this);
        glyph->setPixmap(glyphPixmap(kColumnWarningGlyph, 14, error));
        warning->addWidget(glyph);
        auto* text = new QLabel(t.wipLimitReached(kanbanStageDisplayName(stage_)), this);
        text->setObjectName(QStringLiteral("kanbanWipWarning"));
        styleLabel(text, TextRole::labelSmall, error);
        warning->addWidget(text, 1);
        outer->addLayout(warning);
    }

    if (jobs_.isEmpty()) {
        auto* empty = new QLabel(t.noProjects(), this);
        empty->setObjectName(QStringLiteral("kanbanColumnEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        styleLabel(empty, TextRole::bodySmall, colors[u"muted"]);
        outer->addWidget(empty, 1);
    } else {
        list_ = new QScrollArea(this);
        list_->setObjectName(QStringLiteral("kanbanColumnList"));
        list_->setWidgetResizable(true);
        list_->setFrameShape(QFrame::NoFrame);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setStyleSheet(
            QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        auto* content = new QWidget(list_);
        cardsLayout_ = new QVBoxLayout(content);
        cardsLayout_->setContentsMargins(8, 4, 8, 8);
        cardsLayout_->setSpacing(8);
        cardsLayout_->addStretch(1);
        list_->setWidget(content);
        outer->addWidget(list_, 1);
        connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
            if (revealed_) buildCardsTo(offset + list_->viewport()->height() + kColumnBuildMargin);
        });
    }
    applyLook(DropLook::none);
}

void KanbanColumnView::reveal() {
    if (revealed_) return;
    revealed_ = true;
    if (!list_) return;
    const int shown = list_->viewport()->height() > 100 ? list_->viewport()->height() : kColumnFirstHeight;
    buildCardsTo(list_->verticalScrollBar()->value() + shown + kColumnBuildMargin);
}

void KanbanColumnView::takeScrollFrom(const KanbanColumnView* previous) {
    if (!previous || !previous->list_ || !list_ || !previous->revealed_) return;
    const int offset = previous->list_->verticalScrollBar()->value();
    if (offset <= 0) return;
    revealed_ = true;
    buildCardsTo(offset + previous->list_->viewport()->height() + kColumnBuildMargin);
    list_->widget()->adjustSize();
    list_->verticalScrollBar()->setValue(offset);
}

void KanbanColumnView::buildCardsTo(int bottom) {
    if (!cardsLayout_) return;
    while (cards_.size() < jobs_.size() && builtHeight_ < bottom) {
        QWidget* card = buildCard(int(cards_.size()));
        // The stretch stays last, under the cards.
        cardsLayout_->insertWidget(cardsLayout_->count() - 1, card);
        cards_ << card;
        builtHeight_ += card->sizeHint().height() + cardsLayout_->spacing();
    }
}

QWidget* KanbanColumnView::buildCard(int index) {
    const Project& job = jobs_.at(index);
    ProjectKanbanCardOptions card;
    card.reorderPosition = index;
    card.columnKey = stage_.slug;
    card.project = job;
    card.money = cardLook_.money;
    card.fields = cardLook_.fields;
    card.styles = cardLook_.styles;
    card.activityChrome = cardLook_.activityChrome;
    card.syncing = syncingIds_.contains(job.id);
    card.draggable = !card.syncing;
    if (actions_.open) card.onTap = [open = actions_.open, job] { open(job); };
    if (actions_.menu)
        card.onMenu = [menu = actions_.menu, job, stage = stage_](const QPoint& at) { menu(job, stage, at); };
    auto* widget = new ProjectKanbanCard(std::move(card), list_->widget());
    return widget;
}

void KanbanColumnView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (refusalCover_) refusalCover_->setGeometry(rect());
    // A taller column shows more of its list.
    if (revealed_ && list_)
        buildCardsTo(list_->verticalScrollBar()->value() + list_->viewport()->height() + kColumnBuildMargin);
}

bool KanbanColumnView::accepts(const QString& cardKey) const {
    if (!actions_.find) return false;
    const std::optional<Project> job = actions_.find(cardKey);
    return job && kanbanDropAccepted(*job, stage_, boardStages_, limitReached_);
}

void KanbanColumnView::applyLook(DropLook look) {
    look_ = look;
    const HmColors& colors = hmColors(this);
    const QColor error = colors[u"danger"];
    QString background = QStringLiteral("transparent");
    QString border = QStringLiteral("2px solid transparent");
    if (look == DropLook::refused) {
        background = AppColors::css(AppColors::withAlpha(error, 0.05));
        border = QStringLiteral("2px solid ") + AppColors::css(error);
    } else if (look == DropLook::accepted) {
        const QColor stageColor = QColor::fromRgba(stage_.color());
        background = AppColors::css(AppColors::withAlpha(stageColor, 0.08));
        border = QStringLiteral("2px solid ") + AppColors::css(stageColor);
    } else if (overLimit_) {
        background = AppColors::css(AppColors::withAlpha(error, 0.12));
        border = QStringLiteral("2px solid ") + AppColors::css(error);
    } else {
        background = AppColors::css(AppColors::withAlpha(colors[u"surface-2"], 0.55));
    }
    setStyleSheet(
        QStringLiteral("#KanbanColumnView { background: %1; border: %2; border-top-left-radius: 6px;"
                       " border-top-right-radius: 6px; }")
            .arg(background, border));
    if (look == DropLook::refused && !refusalCover_) {
        refusalCover_ = new QLabel(this);
        refusalCover_->setObjectName(QStringLiteral("kanbanRefusal"));
        static_cast<QLabel*>(refusalCover_)
            ->setPixmap(glyphPixmap(kColumnBlockGlyph, 40, AppColors::withAlpha(error, 0.3)));
        static_cast<QLabel*>(refusalCover_)->setAlignment(Qt::AlignCenter);
        refusalCover_->setAttribute(Qt::WA_TransparentForMouseEvents);
        refusalCover_->setGeometry(rect());
        refusalCover_->show();
        refusalCover_->raise();
    } else if (look != DropLook::refused && refusalCover_) {
        refusalCover_->deleteLater();
        refusalCover_ = nullptr;
    }
}

int KanbanColumnView::dropIndexAt(int y) const {
    int index = 0;
    for (QWidget* card : cards_) {
        const QRect area(card->mapTo(this, QPoint(0, 0)), card->size());
        if (y < area.center().y()) return index;
        ++index;
    }
    return index;
}

void KanbanColumnView::dragEnterEvent(QDragEnterEvent* event) {
    if (const auto source = columnReorderSource(event->mimeData())) {
        if (source->first == stage_.slug) event->acceptProposedAction();
        return;
    }
    if (!event->mimeData()->hasFormat(QString::fromLatin1(ProjectKanbanCard::kMimeType))) return;
    // Taken so that leaving is heard too; whether it may land is decided on each move.
    event->accept();
    applyLook(accepts(columnCardKey(event->mimeData())) ? DropLook::accepted : DropLook::refused);
}

void KanbanColumnView::dragMoveEvent(QDragMoveEvent* event) {
    if (columnReorderSource(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    if (look_ == DropLook::accepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void KanbanColumnView::dragLeaveEvent(QDragLeaveEvent* event) {
    QFrame::dragLeaveEvent(event);
    applyLook(DropLook::none);
}

void KanbanColumnView::dropEvent(QDropEvent* event) {
    if (const auto source = columnReorderSource(event->mimeData())) {
        const int target = dropIndexAt(event->position().toPoint().y());
        event->acceptProposedAction();
        // Dropping a card just above or below itself leaves it where it is.
        if (source->first == stage_.slug && target != source->second && target != source->second + 1 &&
            actions_.reorder)
            QTimer::singleShot(
                0, this, [reorder = actions_.reorder, key = stage_.slug, from = source->second, target] {
                    reorder(key, from, target);
                });
        return;
    }
    const QString key = columnCardKey(event->mimeData());
    const bool accepted = accepts(key);
    applyLook(DropLook::none);
    if (!accepted || !actions_.find || !actions_.move) return;
    event->acceptProposedAction();
    // Moved once the drag is over: the move redraws this column and the card the drag started from.
    if (const std::optional<Project> job = actions_.find(key))
        QTimer::singleShot(0, this, [move = actions_.move, job = *job, stage = stage_] { move(job, stage); });
}

}  // namespace hm
