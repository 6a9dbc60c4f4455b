#include "presentation/shell/hm_job_tab_strip.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabBar>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr QRgb kPaint = 0xFFFF2E93;
constexpr char16_t kArrowDown = 0xe5c5;  // arrow_drop_down
constexpr int kInset = 10;

double textWidth(const QString& text) {
    return QFontMetricsF(HmJobTabStrip::labelFont()).horizontalAdvance(text);
}

}  // namespace

JobTabLabel::JobTabLabel(const QString& text, bool withArrow, QWidget* parent)
    : QAbstractButton(parent), withArrow_(withArrow) {
    setText(text);
    setFont(HmJobTabStrip::labelFont());
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(HmJobTabStrip::kHeight);
}

QSize JobTabLabel::sizeHint() const {
    const int arrow = withArrow_ ? 2 + 16 : 0;
    return {int(std::ceil(textWidth(text()))) + 2 * kInset + arrow, HmJobTabStrip::kHeight};
}

void JobTabLabel::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void JobTabLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = Qt::white;
    if (!selected_) ink.setAlphaF(0.72);
    painter.setPen(ink);
    painter.setFont(font());
    const QRect inner = rect().adjusted(kInset, 0, -kInset, -3);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (withArrow_) {
        const QPixmap arrow = glyphPixmap(kArrowDown, 16, ink);
        painter.drawPixmap(inner.right() - 16, inner.center().y() - 8, arrow);
    }
    if (selected_) painter.fillRect(QRect(0, height() - 3, width(), 3), QColor::fromRgba(kPaint));
}

QFont HmJobTabStrip::labelFont() {
    QFont font = textFont(TextRole::labelLarge, 600);
    font.setPixelSize(14);
    return font;
}

HmJobTabStrip::HmJobTabStrip(QStringList labels, QString moreLabel, QWidget* parent)
    : QWidget(parent), texts_(std::move(labels)), moreText_(std::move(moreLabel)) {
    setObjectName(QStringLiteral("HmJobTabStrip"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The strip folds labels instead of asking the window for room.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumWidth(0);
    for (int i = 0; i < texts_.size(); ++i) {
        auto* label = new JobTabLabel(texts_[i], false, this);
        connect(label, &QAbstractButton::clicked, this, [this, i] { setCurrentIndex(i); });
        labels_.append(label);
        row->addWidget(label);
    }
    more_ = new JobTabLabel(moreText_, true, this);
    more_->setToolTip(moreText_);
    connect(more_, &QAbstractButton::clicked, this, &HmJobTabStrip::openMore);
    row->addWidget(more_);
    row->addStretch(1);
    relayout();
}

void HmJobTabStrip::setCurrentIndex(int index) {
    index = std::clamp(index, 0, int(labels_.size()) - 1);
    if (index == current_) return;
    current_ = index;
    relayout();
    emit currentChanged(index);
}

QList<int> HmJobTabStrip::hiddenTabs() const {
    QList<int> hidden;
    for (int i = 0; i < labels_.size(); ++i)
        if (!fold_.shown(i)) hidden.append(i);
    return hidden;
}

void HmJobTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void HmJobTabStrip::relayout() {
    QList<double> widths;
    for (const QString& text : texts_) widths.append(textWidth(text) + 4 + 2 * kInset);
    const double moreWidth = textWidth(moreText_) + 4 + 16 + 2 * kInset;
    fold_ = JobTabFold::fold(widths, moreWidth, width(), current_);
    for (int i = 0; i < labels_.size(); ++i) {
        labels_[i]->setVisible(fold_.shown(i));
        labels_[i]->setSelected(i == current_);
    }
    more_->setVisible(fold_.hasMore);
    more_->setSelected(fold_.hasMore && !fold_.shown(current_));
}

void HmJobTabStrip::openMore() {
    QMenu menu(this);
    for (int index : hiddenTabs()) {
        QAction* action = menu.addAction(texts_[index]);
        connect(action, &QAction::triggered, this, [this, index] { setCurrentIndex(index); });
    }
    menu.setStyleSheet(QStringLiteral("QMenu::item { min-height: 40px; padding: 0 16px; }"));
    menu.exec(more_->mapToGlobal(QPoint(0, more_->height())));
}

HmJobBarTitle::HmJobBarTitle(const QString& title, QWidget* codeTag, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title)), codeTag_(codeTag), text_(title) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (codeTag_) row->addWidget(codeTag_, 0, Qt::AlignVCenter);
    title_->setTextFormat(Qt::PlainText);
    styleLabel(title_, TextRole::titleMedium, Qt::white, 600);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title_, 1);
    setNarrow(false);
}

void HmJobBarTitle::setNarrow(bool narrow) {
    narrow_ = narrow;
    if (codeTag_) codeTag_->setVisible(!narrow);
    title_->setWordWrap(narrow);
    const QFontMetrics metrics(title_->font());
    if (narrow) {
        title_->setMaximumHeight(metrics.lineSpacing() * 3);
        title_->setText(text_);
    } else {
        title_->setMaximumHeight(QWIDGETSIZE_MAX);
        title_->setText(metrics.elidedText(text_, Qt::ElideRight, std::max(0, title_->width())));
    }
}

void HmJobBarTitle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setNarrow(window()->width() < 600);
}

QTabBar* hmAsphaltTabBar(const QStringList& tabs, bool scrollable, QWidget* parent) {
    auto* bar = new QTabBar(parent);
    for (const QString& tab : tabs) bar->addTab(tab);
    bar->setUsesScrollButtons(scrollable);
    bar->setExpanding(!scrollable);
    bar->setDrawBase(false);
    bar->setFont(HmJobTabStrip::labelFont());
    bar->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: transparent; color: rgba(255,255,255,184);"
                       " padding: 0 10px; min-height: 46px; border-bottom: 3px solid transparent; }"
                       "QTabBar::tab:selected { color: white; border-bottom: 3px solid #FF2E93; }"));
    return bar;
}

}  // namespace hm
