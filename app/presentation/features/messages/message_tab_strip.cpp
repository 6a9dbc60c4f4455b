#include "presentation/features/messages/message_tab_strip.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

int oneLineWidth(const QString& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QFont stripLabelFont() {
    return textFont(TextRole::labelLarge);
}
QFont stripBadgeFont() {
    return textFont(TextRole::labelSmall, QFont::Bold);
}

}  // namespace

MessageTabStrip::MessageTabStrip(QList<Tab> fullTabs, QList<Tab> compactTabs,
                                 std::function<void(int)> onSelect, QWidget* parent)
    : QWidget(parent)
    , full_(std::move(fullTabs))
    , compact_(std::move(compactTabs))
    , onSelect_(std::move(onSelect)) {
    setObjectName(QStringLiteral("messageTabs"));
    // The strip takes the width it is given and picks the tabs that fit it, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(48);
    setCursor(Qt::PointingHandCursor);
    choice_ = {full_, 12};
}

QString MessageTabStrip::badgeText(qint64 count) {
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

int MessageTabStrip::tabsWidth(const QList<Tab>& tabs, const QFont& labelFont, const QFont& badgeFont) {
    int width = 0;
    for (const Tab& tab : tabs) {
        width += oneLineWidth(tab.label, labelFont) + 24;
        if (tab.count > 0) width += oneLineWidth(badgeText(tab.count), badgeFont) + 20;
    }
    return width;
}

MessageTabStrip::Choice MessageTabStrip::tabsThatFit(const QList<Tab>& full, const QList<Tab>& compact,
                                                     const QFont& labelFont, const QFont& badgeFont,
                                                     int availableWidth) {
    if (availableWidth <= 0 || tabsWidth(full, labelFont, badgeFont) <= availableWidth) return {full, 12};
    return {compact, 8};
}

void MessageTabStrip::setCounts(const QList<qint64>& counts) {
    for (qsizetype i = 0; i < counts.size() && i < full_.size(); ++i) {
        full_[i].count = counts[i];
        compact_[i].count = counts[i];
    }
    refit();
}

void MessageTabStrip::setCurrent(int index) {
    current_ = index;
    update();
}

void MessageTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit();
}

void MessageTabStrip::refit() {
    choice_ = tabsThatFit(full_, compact_, stripLabelFont(), stripBadgeFont(), width());
    QStringList names;
    for (const Tab& tab : choice_.tabs) names << tab.fullLabel;
    setAccessibleName(names.join(QStringLiteral(", ")));
    update();
}

int MessageTabStrip::drawnPadding() const {
    int content = 0;
    for (const Tab& tab : choice_.tabs) {
        content += oneLineWidth(tab.label, stripLabelFont());
        if (tab.count > 0) content += 8 + oneLineWidth(badgeText(tab.count), stripBadgeFont()) + 12;
    }
    const int count = std::max<int>(1, int(choice_.tabs.size()));
    // Even the short names can be too wide for a narrow pane: the padding gives way before a tab is cut.
    if (width() > 0 && content + 2 * choice_.labelPadding * count > width())
        return std::max(2, (width() - content) / (2 * count));
    return choice_.labelPadding;
}

QList<QRect> MessageTabStrip::tabRects() const {
    const int padding = drawnPadding();
    QList<QRect> rects;
    int x = 0;
    for (const Tab& tab : choice_.tabs) {
        int w = oneLineWidth(tab.label, stripLabelFont()) + 2 * padding;
        if (tab.count > 0) w += 8 + oneLineWidth(badgeText(tab.count), stripBadgeFont()) + 12;
        rects << QRect(x, 0, w, height());
        x += w;
    }
    return rects;
}

void MessageTabStrip::mousePressEvent(QMouseEvent* event) {
    const QList<QRect> rects = tabRects();
    for (int index = 0; index < rects.size(); ++index) {
        if (rects[index].contains(event->position().toPoint())) {
            if (onSelect_) onSelect_(index);
            return;
        }
    }
}

void MessageTabStrip::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> rects = tabRects();
    const int padding = drawnPadding();
    for (int index = 0; index < rects.size(); ++index) {
        const Tab& tab = choice_.tabs[index];
        const QRect& box = rects[index];
        const bool selected = index == current_;
        QFont font = stripLabelFont();
        if (selected) font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(selected ? scheme.onSurface : scheme.onSurfaceVariant);
        const int labelWidth = oneLineWidth(tab.label, stripLabelFont());
        const QRect label(box.left() + padding, 0, labelWidth + 2, height());
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, tab.label);
        if (tab.count > 0) {
            const QString text = badgeText(tab.count);
            const int w = oneLineWidth(text, stripBadgeFont()) + 12;
            const QRectF pill(label.right() + 8, height() / 2.0 - 9, w, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xFFBF2E28));
            painter.drawRoundedRect(pill, 9, 9);
            painter.setFont(stripBadgeFont());
            painter.setPen(scheme.onError);
            painter.drawText(pill, Qt::AlignCenter, text);
        }
        if (selected) painter.fillRect(QRect(box.left(), height() - 2, box.width(), 2), scheme.primary);
    }
}

}  // namespace hm
