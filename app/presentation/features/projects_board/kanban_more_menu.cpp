#include "presentation/features/projects_board/kanban_more_menu.h"

#include <QMenu>
#include <QPainter>
#include <optional>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

constexpr char16_t kMoreKanbanGlyph = 0xeb7f;  // view_kanban
constexpr char16_t kMoreListGlyph = 0xe896;    // list
constexpr char16_t kMoreTableGlyph = 0xe265;   // table_chart
constexpr char16_t kMoreFilterGlyph = 0xef4f;  // filter_alt
constexpr char16_t kMoreCancelGlyph = 0xe5c9;  // cancel
constexpr char16_t kMoreSpeedGlyph = 0xe9e4;   // speed
constexpr int kMoreGlyphSize = 18;

void paintMoreMenuDot(QPixmap& pixmap, const QColor& color) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal ratio = pixmap.devicePixelRatio();
    const qreal side = pixmap.width() / ratio;
    painter.drawEllipse(QRectF(side - 7, 0, 7, 7));
}

// A check mark (or a blank of the same width) in front of the entry's own icon, so marked and unmarked rows
// keep their icons and labels in one line.
QIcon moreMenuRowIcon(bool marked, char16_t glyph, const QColor& color, const QColor& checkColor,
                      const std::optional<QColor>& dot) {
    QPixmap row(kMoreGlyphSize * 2 + 6, kMoreGlyphSize);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    if (marked) painter.drawPixmap(0, 0, glyphPixmap(Glyph::check, kMoreGlyphSize, checkColor));
    QPixmap icon = glyphPixmap(glyph, kMoreGlyphSize, color);
    icon.setDevicePixelRatio(1);
    if (dot) paintMoreMenuDot(icon, *dot);
    painter.drawPixmap(kMoreGlyphSize + 6, 0, icon.scaled(kMoreGlyphSize, kMoreGlyphSize));
    painter.end();
    return QIcon(row);
}

}  // namespace

KanbanMoreMenu::KanbanMoreMenu(std::function<void(const QString& value)> choose, QWidget* parent)
    : QToolButton(parent), choose_(std::move(choose)), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("kanbanMoreMenu"));
    setAutoRaise(true);
    setIconSize(QSize(22, 22));
    setToolTip(uiTexts().more());
    setCursor(Qt::PointingHandCursor);
    setPopupMode(QToolButton::InstantPopup);
    // Qt draws its own arrow on a menu button; the icon alone says what it is.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    menu_->setObjectName(QStringLiteral("kanbanMoreEntries"));
    setMenu(menu_);
    rebuild();
}

void KanbanMoreMenu::setState(const KanbanMoreMenuState& state) {
    state_ = state;
    rebuild();
}

void KanbanMoreMenu::rebuild() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const QColor primary = colors[u"primary"];
    const QColor danger = colors[u"danger"];

    QPixmap button = glyphPixmap(Glyph::moreHoriz, 22, muted);
    if (badged()) {
        button.setDevicePixelRatio(1);
        button = button.scaled(22, 22);
        paintMoreMenuDot(button, colors[u"signal"]);
    }
    setIcon(QIcon(button));

    menu_->clear();
    const auto add = [&](const QString& value, const QString& label, bool marked, char16_t glyph,
                         const QColor& color, std::optional<QColor> dot = std::nullopt) {
        QAction* action = menu_->addAction(moreMenuRowIcon(marked, glyph, color, primary, dot), label);
        action->setObjectName(QStringLiteral("kanbanMore_") + value);
        action->setData(value);
        action->setProperty("marked", marked);
        connect(action, &QAction::triggered, this, [this, value] {
            if (choose_) choose_(value);
        });
    };
    const ProjectViewMode mode = state_.mode;
    add(QStringLiteral("view_kanban"), t.kanbanView(), mode == ProjectViewMode::kanban, kMoreKanbanGlyph,
        mode == ProjectViewMode::kanban ? primary : muted);
    add(QStringLiteral("view_list"), t.listView(), mode == ProjectViewMode::list, kMoreListGlyph,
        mode == ProjectViewMode::list ? primary : muted);
    add(QStringLiteral("view_table"), t.tableView(), mode == ProjectViewMode::table, kMoreTableGlyph,
        mode == ProjectViewMode::table ? primary : muted);
    menu_->addSeparator();
    add(QStringLiteral("filters"), t.filters(), state_.filtersOpen, kMoreFilterGlyph,
        state_.filtersOpen ? colors[u"ink"] : muted,
        state_.hasActiveFilters ? std::optional<QColor>(colors[u"signal"]) : std::nullopt);
    add(QStringLiteral("cancelled"), t.showCancelled(), state_.showCancelled, kMoreCancelGlyph,
        state_.showCancelled ? danger : muted);
    add(QStringLiteral("wip"), t.wipLimits(), state_.wipLimitsEnabled, kMoreSpeedGlyph,
        state_.wipLimitsEnabled ? primary : muted);
    menu_->addSeparator();
    add(QStringLiteral("refresh"), t.refresh(), false, Glyph::refresh, muted);
}

}  // namespace hm
