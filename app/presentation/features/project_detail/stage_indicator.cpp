#include "presentation/features/project_detail/stage_indicator.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/utils/readable_color.h"
#include "data/state/crm/kanban_stages_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/project_action_button.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

enum class StripChipState { current, past, future };

QColor stripAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// One stage of the strip: marker row, circle and name, 70 pixels wide.
class StripStageChip : public QWidget {
public:
    StripStageChip(const KanbanStage& stage, StripChipState state, bool allowed, QWidget* parent)
        : QWidget(parent), stage_(stage), state_(state), allowed_(allowed) {
        setFixedSize(70, 118);
        setObjectName(QStringLiteral("StageChip_") + stage.slug);
        if (state_ == StripChipState::future) {
            setAttribute(Qt::WA_Hover);
            setCursor(allowed_ ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        }
    }
    std::function<void()> onTap;
    bool hovered() const { return hovered_; }

protected:
    void enterEvent(QEnterEvent*) override {
        if (state_ != StripChipState::future) return;
        hovered_ = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        hovered_ = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (state_ == StripChipState::future && onTap) onTap();
    }
    void paintEvent(QPaintEvent*) override {
        const ColorScheme& scheme = AppTheme::current().scheme;
        const QColor colour = QColor::fromRgba(stage_.color());
        const QColor readable =
            QColor::fromRgba(ReadableColor::readableOn(stage_.color(), scheme.surface.rgba()));
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Markers: default star and final flag.
        int markerX = width() / 2 - (stage_.isDefault && stage_.isFinal ? 14 : 6);
        if (stage_.isDefault) {
            p.drawPixmap(markerX, 0, glyphPixmap(ProjectGlyph::star, 12, QColor(0xFF, 0xC1, 0x07)));
            markerX += 16;
        }
        if (stage_.isFinal) p.drawPixmap(markerX, 0, glyphPixmap(Glyph::flag, 12, QColor(0x2B, 0x7A, 0x48)));

        const bool current = state_ == StripChipState::current;
        const int size = current ? 48 : 44;
        const QRectF circle((width() - size) / 2.0, 16 + (48 - size) / 2.0, size, size);
        QColor fill = scheme.surfaceContainerHighest;
        QColor border = Qt::transparent;
        double borderWidth = 0;
        QColor iconColour = scheme.onSurfaceVariant;
        QColor labelColour = scheme.onSurfaceVariant;
        bool boldLabel = false;
        char16_t glyph = 0;
        QString iconName = stage_.icon();
        int iconSize = 20;
        if (current) {
            fill = colour;
            border = colour;
            borderWidth = 3;
            iconColour = QColor::fromRgba(ReadableColor::foreground(stage_.color()));
            labelColour = readable;
            boldLabel = true;
            iconSize = 24;
            p.setPen(Qt::NoPen);
            p.setBrush(stripAlpha(colour, 0.25));
            p.drawEllipse(circle.adjusted(-4, -4, 4, 4));
        } else if (state_ == StripChipState::past) {
            fill = stripAlpha(colour, 0.30);
            border = stripAlpha(colour, 0.50);
            borderWidth = 2;
            glyph = Glyph::check;
            iconColour = readable;
            labelColour = scheme.onSurface;
        } else if (hovered_ && allowed_) {
            fill = stripAlpha(colour, 0.15);
            border = stripAlpha(colour, 0.60);
            borderWidth = 2;
            iconColour = readable;
            labelColour = readable;
            boldLabel = true;
        } else if (hovered_) {
            fill = stripAlpha(scheme.error, 0.08);
            border = stripAlpha(scheme.error, 0.30);
            borderWidth = 1.5;
            glyph = Glyph::block;
            iconColour = stripAlpha(scheme.error, 0.50);
            labelColour = stripAlpha(scheme.error, 0.70);
        }
        p.setBrush(fill);
        p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : Qt::NoPen);
        p.drawEllipse(circle);
        const QPixmap icon = glyph
                                 ? glyphPixmap(glyph, iconSize, iconColour)
                                 : getIconFromName(iconName, iconSize, iconColour).pixmap(iconSize, iconSize);
        p.drawPixmap(QPointF(circle.center().x() - iconSize / 2.0, circle.center().y() - iconSize / 2.0),
                     icon);

        QFont font = this->font();
        font.setPixelSize(11);
        font.setBold(boldLabel);
        p.setFont(font);
        p.setPen(labelColour);
        const QRect textBox(0, 70, width(), height() - 70);
        const QString name = kanbanStageDisplayName(stage_);
        const QString elided = QFontMetrics(font).elidedText(name, Qt::ElideRight, width() * 2 - 8);
        p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, elided);
    }

private:
    KanbanStage stage_;
    StripChipState state_;
    bool allowed_;
    bool hovered_ = false;
};

// The short bar between two chips, level with the circles' centres.
QWidget* stripConnector(const QColor& colour, QWidget* parent) {
    auto* slot = new QWidget(parent);
    slot->setFixedSize(20, 118);
    auto* bar = new QFrame(slot);
    bar->setGeometry(0, 38, 20, 4);
    bar->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(colour.name(QColor::HexArgb)));
    return slot;
}

QLabel* percentPill(int percent, QWidget* parent) {
    auto* pill = new QLabel(QString::number(percent) + QLatin1Char('%'), parent);
    pill->setObjectName(QStringLiteral("StagePercent"));
    pill->setFixedHeight(24);
    const ColorScheme& scheme = AppTheme::current().scheme;
    pill->setStyleSheet(QStringLiteral("QLabel#StagePercent { background: %1; color: %2; border-radius: 10px;"
                                       " padding: 2px 10px; font-weight: 600; }")
                            .arg(scheme.primaryContainer.name(), scheme.onPrimaryContainer.name()));
    return pill;
}

QProgressBar* stripBar(double fraction, const QColor& colour, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("StageProgressBar"));
    bar->setRange(0, 1000);
    bar->setValue(static_cast<int>(fraction * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                                      " QProgressBar::chunk { background: %2; border-radius: 3px; }")
                           .arg(AppTheme::current().scheme.surfaceContainerHighest.name(), colour.name()));
    return bar;
}

// The face of the "Move" menu; a click on it opens the menu.
QPushButton* moveFace(QWidget* parent) {
    auto* face =
        new ProjectActionButton(ProjectGlyph::arrowForward, uiText(&L::move, "Move"), nullptr, false, parent);
    face->setObjectName(QStringLiteral("StageMoveMenu"));
    return face;
}

}  // namespace

StageIndicator::StageIndicator(state::ProviderContainer& container, Project project,
                               StageIndicatorHooks hooks, QWidget* parent)
    : QFrame(parent), container_(container), project_(std::move(project)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("StageIndicator"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(kanbanStagesListProvider, [this](const auto&) { render(); }));
    render();
}

StageIndicator::~StageIndicator() {
    if (watch_) watch_->close();
}

bool StageIndicator::leftArrowShown() const {
    return left_ && !left_->isHidden();
}
bool StageIndicator::rightArrowShown() const {
    return right_ && !right_->isHidden();
}

void StageIndicator::render() {
    const auto stages = container_.read(kanbanStagesListProvider);
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
        body_ = nullptr;
    }
    chips_ = nullptr;
    left_ = right_ = nullptr;
    if (const QList<KanbanStage>* list = stages.valueOrNull()) {
        legacy_ = false;
        model_ = stageStripModel(*list, project_);
        body_ = companyStrip();
    } else if (stages.hasError()) {
        legacy_ = true;
        model_ = {};
        body_ = legacyStrip();
    } else {
        body_ = new QWidget(this);
        auto* column = new QVBoxLayout(body_);
        auto* title = new QLabel(uiText(&L::progress, "Progress"), body_);
        styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
        column->addWidget(title);
        column->addWidget(new AppLoader(28), 0, Qt::AlignCenter);
    }
    layout_->addWidget(body_);
}

QWidget* StageIndicator::companyStrip() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* strip = new QWidget(this);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->addWidget(percentPill(model_.percent, strip), 0, Qt::AlignVCenter);
    header->addStretch(1);
    auto* gear = new QToolButton(strip);
    gear->setObjectName(QStringLiteral("StageWorkflowDesigner"));
    gear->setIcon(glyphIcon(ProjectGlyph::settings, 20, scheme.onSurfaceVariant));
    gear->setToolTip(uiText(&L::workflowDesigner, "Workflow Designer"));
    gear->setAutoRaise(true);
    connect(gear, &QToolButton::clicked, this, [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/kanban-workflow-designer"));
    });
    header->addWidget(gear);
    if (model_.showsMoveMenu()) header->addWidget(moveMenuButton(strip));
    column->addLayout(header);

    QColor barColour = scheme.primary;
    if (model_.current)
        barColour = QColor::fromRgba(
            ReadableColor::readableOn(model_.current->color(), scheme.surfaceContainerHighest.rgba(), 3));
    column->addWidget(stripBar(model_.fraction, barColour, strip));

    auto* area = new QWidget(strip);
    area->setFixedHeight(128);
    auto* areaRow = new QHBoxLayout(area);
    areaRow->setContentsMargins(0, 0, 0, 0);
    areaRow->setSpacing(0);
    left_ = new QToolButton(area);
    left_->setObjectName(QStringLiteral("StageScrollLeft"));
    left_->setIcon(glyphIcon(ProjectGlyph::chevronLeft, 20, scheme.onSurface));
    left_->setAutoRaise(true);
    right_ = new QToolButton(area);
    right_->setObjectName(QStringLiteral("StageScrollRight"));
    right_->setIcon(glyphIcon(Glyph::chevronRight, 20, scheme.onSurface));
    right_->setAutoRaise(true);
    chips_ = new QScrollArea(area);
    chips_->setObjectName(QStringLiteral("StageChips"));
    chips_->setFrameShape(QFrame::NoFrame);
    chips_->setWidgetResizable(false);
    chips_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chips_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    const int c = model_.currentIndex;
    for (int i = 0; i < model_.stripStages.size(); ++i) {
        const KanbanStage& stage = model_.stripStages[i];
        const StripChipState state = c >= 0 && i == c  ? StripChipState::current
                                     : c >= 0 && i < c ? StripChipState::past
                                                       : StripChipState::future;
        const bool allowed = state == StripChipState::future && model_.isAllowed(stage.id);
        auto* chip = new StripStageChip(stage, state, allowed, row);
        if (state == StripChipState::future && !allowed) {
            const QString from = model_.current ? kanbanStageDisplayName(*model_.current) : QString();
            chip->setToolTip(uiTexts().transitionNotAllowedFrom(from));
        }
        chip->onTap = [this, i] { tapChip(i); };
        rowLayout->addWidget(chip, 0, Qt::AlignTop);
        if (i + 1 < model_.stripStages.size()) {
            const QColor next = state == StripChipState::past
                                    ? stripAlpha(QColor::fromRgba(model_.stripStages[i + 1].color()), 0.4)
                                    : scheme.surfaceContainerHighest;
            rowLayout->addWidget(stripConnector(next, row), 0, Qt::AlignTop);
        }
    }
    row->adjustSize();
    chips_->setWidget(row);
    areaRow->addWidget(left_);
    areaRow->addWidget(chips_, 1);
    areaRow->addWidget(right_);
    connect(left_, &QToolButton::clicked, this, [this] {
        QScrollBar* bar = chips_->horizontalScrollBar();
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(300);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(std::max(bar->value() - 180, 0));
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
    connect(right_, &QToolButton::clicked, this, [this] {
        QScrollBar* bar = chips_->horizontalScrollBar();
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(300);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(std::min(bar->value() + 180, bar->maximum()));
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
    connect(chips_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateArrows(); });
    connect(chips_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (!centred_ && model_.currentIndex >= 0 && chips_) {
            centred_ = true;
            QScrollBar* bar = chips_->horizontalScrollBar();
            bar->setValue(
                stageStripCentredOffset(model_.currentIndex, chips_->viewport()->width(), bar->maximum()));
        }
        updateArrows();
    });
    left_->hide();
    right_->hide();
    QTimer::singleShot(0, this, [this] { updateArrows(); });
    column->addWidget(area);

    if (model_.current && model_.current->isCancelled) {
        auto* notice = new QFrame(strip);
        notice->setObjectName(QStringLiteral("StageCancelledNotice"));
        const QColor red(0xF4, 0x43, 0x36);
        notice->setStyleSheet(
            QStringLiteral("QFrame#StageCancelledNotice { background: %1; border: 1px solid %2;"
                           " border-radius: 12px; }")
                .arg(stripAlpha(red, 0.1).name(QColor::HexArgb), red.name()));
        auto* noticeRow = new QHBoxLayout(notice);
        auto* icon = new QLabel(notice);
        icon->setPixmap(getIconFromName(model_.current->icon(), 20, QColor::fromRgba(model_.current->color()))
                            .pixmap(20, 20));
        noticeRow->addWidget(icon);
        auto* text =
            new QLabel(kanbanStageDisplayName(*model_.current) + QStringLiteral(" — ") +
                           uiText(&L::projectInCancelledStage, "This job is in a cancelled/lost stage"),
                       notice);
        text->setWordWrap(true);
        noticeRow->addWidget(text, 1);
        column->addWidget(notice);
    }
    return strip;
}

void StageIndicator::updateArrows() {
    if (!chips_ || !left_ || !right_) return;
    const QScrollBar* bar = chips_->horizontalScrollBar();
    left_->setVisible(bar->value() > 0);
    right_->setVisible(bar->value() < bar->maximum());
}

QWidget* StageIndicator::moveMenuButton(QWidget* parent) {
    QPushButton* face = moveFace(parent);
    connect(face, &QPushButton::clicked, this, [this, face] {
        QMenu menu(face);
        const KanbanStage current = *model_.current;
        QAction* head = menu.addAction(getIconFromName(current.icon(), 18, QColor::fromRgba(current.color())),
                                       kanbanStageDisplayName(current));
        head->setEnabled(false);
        menu.addSeparator();
        for (const KanbanStage& target : model_.allowedTargets) {
            QString label = kanbanStageDisplayName(target);
            QAction* action =
                menu.addAction(getIconFromName(target.icon(), 18, QColor::fromRgba(target.color())), label);
            action->setData(target.id);
        }
        QAction* chosen = menu.exec(face->mapToGlobal(QPoint(0, face->height())));
        if (!chosen || chosen->data().toString().isEmpty()) return;
        for (const KanbanStage& target : model_.allowedTargets)
            if (target.id == chosen->data().toString()) moveTo(target);
    });
    return face;
}

void StageIndicator::tapChip(int index) {
    if (index < 0 || index >= model_.stripStages.size()) return;
    if (model_.currentIndex >= 0 && index <= model_.currentIndex) return;
    const KanbanStage stage = model_.stripStages[index];
    if (model_.isAllowed(stage.id)) {
        moveTo(stage);
        return;
    }
    if (stage.isDefault || stage.isFinal || stage.wipLimit.value_or(0) > 0) showStageInfo(stage);
}

void StageIndicator::moveTo(const KanbanStage& target) {
    if (!hooks_.askMoveOptions) return;
    MoveStageRequest request{target, project_.id, std::nullopt, 0};
    if (project_.client && project_.client->email) request.clientEmail = project_.client->email;
    const QPointer<StageIndicator> self(this);
    const StageIndicatorHooks hooks = hooks_;
    auto flow = [](QPointer<StageIndicator> self, StageIndicatorHooks hooks,
                   MoveStageRequest request) -> QCoro::Task<> {
        auto ask = hooks.askMoveOptions(self, request);
        const std::optional<StageAutomationOptions> options = co_await std::move(ask);
        if (!options) co_return;
        if (hooks.onMoveStage)
            hooks.onMoveStage(request.stage.slug, kanbanStageDisplayName(request.stage), options);
    };
    flow(self, hooks, std::move(request));
}

void StageIndicator::showStageInfo(const KanbanStage& stage) {
    QDialog dialog(this);
    dialog.setWindowTitle(kanbanStageDisplayName(stage));
    auto* column = new QVBoxLayout(&dialog);
    auto* title = new QLabel(kanbanStageDisplayName(stage), &dialog);
    styleLabel(title, TextRole::titleMedium, QColor::fromRgba(stage.color()), QFont::DemiBold);
    column->addWidget(title);
    auto addLine = [&](char16_t icon, const QColor& colour, const QString& text) {
        auto* line = new QHBoxLayout;
        auto* mark = new QLabel(&dialog);
        mark->setPixmap(glyphPixmap(icon, 16, colour));
        line->addWidget(mark);
        line->addWidget(new QLabel(text, &dialog), 1);
        column->addLayout(line);
    };
    if (stage.isDefault)
        addLine(ProjectGlyph::star, QColor(0xFF, 0xC1, 0x07), uiText(&L::defaultStage, "Default Stage"));
    if (stage.isFinal) addLine(Glyph::flag, QColor(0x4C, 0xAF, 0x50), uiText(&L::finalStage, "Final Stage"));
    if (stage.wipLimit.value_or(0) > 0)
        addLine(ProjectGlyph::speed, AppTheme::current().scheme.secondary,
                uiText(&L::wipLimit, "WIP Limit") + QStringLiteral(": ") + QString::number(*stage.wipLimit));
    auto* close = new QPushButton(uiText(&L::close, "Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
    dialog.exec();
}

QWidget* StageIndicator::legacyStrip() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const LegacyStageStrip legacy = legacyStageStrip(project_.stage);
    auto* strip = new QWidget(this);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::progress, "Progress"), strip);
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    header->addWidget(title);
    header->addWidget(percentPill(legacy.percent, strip));
    header->addStretch(1);
    if (!legacy.moves.empty()) header->addWidget(legacyMoveMenuButton(strip));
    column->addLayout(header);
    column->addWidget(
        stripBar(legacy.currentIndex >= 0 ? legacy.currentIndex / 6.0 : 0, scheme.primary, strip));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    const auto& stages = LegacyStageStrip::stages();
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        const ProjectStage stage = stages[i];
        const QColor colour = QColor::fromRgba(stageColor(stage));
        auto* chip = new QVBoxLayout;
        auto* circle = new QLabel(strip);
        circle->setFixedSize(44, 44);
        circle->setAlignment(Qt::AlignCenter);
        const bool current = i == legacy.currentIndex;
        const bool past = legacy.currentIndex >= 0 && i < legacy.currentIndex;
        const QColor fill = current ? colour
                            : past  ? stripAlpha(colour, 0.3)
                                    : scheme.surfaceContainerHighest;
        circle->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 22px;").arg(fill.name(QColor::HexArgb)));
        const QColor iconColour = current ? QColor::fromRgba(ReadableColor::foreground(stageColor(stage)))
                                  : past  ? colour
                                          : scheme.onSurfaceVariant;
        const char16_t glyph = past ? Glyph::check : static_cast<char16_t>(stageIcon(stage).codePoint);
        circle->setPixmap(glyphPixmap(glyph, 22, iconColour));
        chip->addWidget(circle, 0, Qt::AlignHCenter);
        auto* label = new QLabel(projectStageLabel(stage), strip);
        styleLabel(label, TextRole::labelSmall, current ? colour : scheme.onSurfaceVariant,
                   current ? QFont::Bold : QFont::Normal);
        chip->addWidget(label, 0, Qt::AlignHCenter);
        row->addLayout(chip);
    }
    row->addStretch(1);
    column->addLayout(row);
    return strip;
}

QWidget* StageIndicator::legacyMoveMenuButton(QWidget* parent) {
    QPushButton* face = moveFace(parent);
    const ProjectStage from = project_.stage;
    connect(face, &QPushButton::clicked, this, [this, face, from] {
        QMenu menu(face);
        for (ProjectStage target : legacyStageStrip(from).moves) {
            QAction* action = menu.addAction(glyphIcon(static_cast<char16_t>(stageIcon(target).codePoint), 18,
                                                       QColor::fromRgba(stageColor(target))),
                                             projectStageLabel(target));
            action->setData(enumJsonText(target));
        }
        QAction* chosen = menu.exec(face->mapToGlobal(QPoint(0, face->height())));
        if (chosen && hooks_.onMoveStage) {
            const auto stage = enumFromJsonValue<ProjectStage>(chosen->data().toString().toStdString());
            hooks_.onMoveStage(chosen->data().toString(), stage ? projectStageLabel(*stage) : QString(),
                               std::nullopt);
        }
    });
    return face;
}

}  // namespace hm
