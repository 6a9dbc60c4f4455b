#include "presentation/common/forms/search_filter_panel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

constexpr int kNarrow = 600;
constexpr char16_t kSearch = Glyph::search;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(hmColors(parent)[u"line"].name()));
    return line;
}

// The fold toggle's icon with the small dot that says filters are in use.
QIcon toggleIcon(bool expanded, bool active, const QColor& colour) {
    QPixmap pixmap = glyphPixmap(expanded ? Glyph::expandLess : Glyph::tune, 22, colour);
    if (active) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const qreal side = pixmap.width() / pixmap.devicePixelRatio();
        p.drawEllipse(QRectF(side - 8, 0, 8, 8));
    }
    return QIcon(pixmap);
}

}  // namespace

SearchFilterPanel::SearchFilterPanel(SearchFilterPanelOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , line_(options_.line ? options_.line : new QLineEdit)
    , toggle_(new QToolButton) {
    const HmColors& colors = hmColors(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    auto* icon = new QLabel(content);
    icon->setPixmap(glyphPixmap(kSearch, 20, colors[u"muted"]));
    searchRow->addWidget(icon);
    line_->setParent(content);
    line_->setFrame(false);
    line_->setPlaceholderText(options_.hint);
    line_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; padding: 12px 0; }"));
    if (options_.onChanged) connect(line_, &QLineEdit::textEdited, this, options_.onChanged);
    searchRow->addWidget(line_, 1);
    toggle_->setParent(content);
    toggle_->setAutoRaise(true);
    toggle_->setToolTip(uiTexts().filters());
    connect(toggle_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    searchRow->addWidget(toggle_);
    column->addLayout(searchRow);

    if (!options_.filters.isEmpty()) {
        filterArea_ = new QWidget(content);
        auto* area = new QVBoxLayout(filterArea_);
        area->setContentsMargins(0, 0, 0, 8);
        area->addWidget(divider(filterArea_));
        auto* chips = new QWidget(filterArea_);
        auto* wrap = new WrapLayout(chips, 6, 6);
        for (QWidget* chip : options_.filters) wrap->addWidget(chip);
        area->addWidget(chips);
        column->addWidget(filterArea_);
    }
    if (options_.extraFilters) {
        extraArea_ = new QWidget(content);
        auto* area = new QVBoxLayout(extraArea_);
        area->setContentsMargins(0, 0, 0, 8);
        area->addWidget(divider(extraArea_));
        area->addWidget(options_.extraFilters);
        column->addWidget(extraArea_);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new GlassPanel(content, QMargins(12, 4, 12, 4), QMargins(16, 8, 16, 0), 16, this));
    if (options_.autofocus) line_->setFocus();
    applyWidth(kNarrow);
}

QWidget* SearchFilterPanel::filterChip(const QString& label, std::function<void()> onTap, bool selected,
                                       QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    auto* chip = new QPushButton(label, parent);
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(
        QStringLiteral(
            "QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 10px; background: %2;"
            " color: %3; }")
            .arg(selected ? colors[u"primary"].name() : colors[u"line"].name(),
                 selected ? colors[u"primary"].name() : QStringLiteral("transparent"),
                 selected ? colors[u"on-primary"].name() : colors[u"ink"].name()));
    QObject::connect(chip, &QPushButton::clicked, chip, [chip, selected, onTap = std::move(onTap)] {
        chip->setChecked(selected);  // the screen rebuilds the chip with its new state
        if (onTap) onTap();
    });
    return chip;
}

QWidget* SearchFilterPanel::groupIcon(char16_t icon, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(icon, 18, hmColors(parent)[u"muted"]));
    label->setContentsMargins(4, 0, 2, 0);
    return label;
}

bool SearchFilterPanel::filtersShown() const {
    return !collapsible_ || expanded_;
}

void SearchFilterPanel::setExpanded(bool expanded) {
    expanded_ = expanded;
    applyWidth(windowWidth_);
}

void SearchFilterPanel::applyWidth(int windowWidth) {
    windowWidth_ = windowWidth;
    collapsible_ = (filterArea_ || extraArea_) && windowWidth < kNarrow;
    const bool shown = filtersShown();
    if (filterArea_) filterArea_->setVisible(shown);
    if (extraArea_) extraArea_->setVisible(shown);
    toggle_->setVisible(collapsible_);
    const QColor colour = options_.hasActiveFilters ? hmColors(this)[u"primary"] : hmColors(this)[u"muted"];
    toggle_->setIcon(toggleIcon(expanded_, options_.hasActiveFilters, colour));
}

void SearchFilterPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWidget* top = window(); top && top != this) {
        top->removeEventFilter(this);
        top->installEventFilter(this);
        applyWidth(top->width());
    }
}

bool SearchFilterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == window()) applyWidth(window()->width());
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
