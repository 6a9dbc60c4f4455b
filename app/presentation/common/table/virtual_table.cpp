#include "presentation/common/table/virtual_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "presentation/common/table/table_cell_painter.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Paints one cell: the row's background (selection, else the stripe of odd rows), then the cell's
// check box, icon and text with 8 pixels of padding at the sides. Texts are plain, left-aligned unless the
// cell asks otherwise.
class VirtualRowDelegate : public QStyledItemDelegate {
public:
    VirtualRowDelegate(VirtualTable* table) : QStyledItemDelegate(table), table_(table) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ThemeData& theme = AppTheme::current();
        const int row = index.row();
        QRect r = option.rect;
        r.setHeight(std::min(r.height(), VirtualTable::kRowHeight));
        const bool selected = table_->isSelected && table_->isSelected(row);
        if (selected)
            p->fillRect(r, AppColors::withAlpha(theme.scheme.primaryContainer, 0.3));
        else if (row % 2 == 1)
            p->fillRect(r, AppColors::withAlpha(theme.scheme.onSurface, theme.isDark() ? 0.05 : 0.035));
        if (option.state & QStyle::State_MouseOver) p->fillRect(r, theme.hoverOverlay);
        QRect content = r.adjusted(8, 6, -8, -6);
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            // The selection box follows the theme's check box: ink outline, primary fill with a mark.
            const QRectF box(content.left() + 0.5, r.center().y() - 8.5, 17, 17);
            const bool on = check.toInt() == Qt::Checked;
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(on ? theme.scheme.primary : theme.scheme.onSurfaceVariant, 2));
            p->setBrush(on ? theme.scheme.primary : theme.scheme.surface);
            p->drawRoundedRect(box, theme.smallRadius(), theme.smallRadius());
            if (on) {
                p->setPen(QPen(theme.scheme.onPrimary, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const QPointF o = box.topLeft();
                p->drawPolyline(QPolygonF{o + QPointF(4, 9), o + QPointF(7.5, 12.5), o + QPointF(13.5, 5.5)});
            }
            p->restore();
            return;
        }
        const QVariant parts = index.data(VirtualTable::kPartsRole);
        if (parts.isValid()) {
            TableCellPainter::paint(*p, r.adjusted(8, 0, -8, 0), parts.value<TableCellParts>());
            return;
        }
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (decoration.canConvert<QIcon>() && !decoration.value<QIcon>().isNull()) {
            const QRect iconRect(content.left(), r.center().y() - 10, 20, 20);
            decoration.value<QIcon>().paint(p, iconRect);
            content.setLeft(iconRect.right() + 8);
        }
        const QVariant foreground = index.data(Qt::ForegroundRole);
        p->setPen(foreground.canConvert<QColor>() && foreground.value<QColor>().isValid()
                      ? foreground.value<QColor>()
                      : theme.scheme.onSurface);
        const QVariant font = index.data(Qt::FontRole);
        p->setFont(font.canConvert<QFont>() ? font.value<QFont>() : option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignVCenter | Qt::AlignLeft);
        p->drawText(content, flags | Qt::TextSingleLine,
                    p->fontMetrics().elidedText(text, Qt::ElideRight, content.width()));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(60, VirtualTable::kRowHeight);
    }

private:
    VirtualTable* table_;
};

}  // namespace

VirtualTable::VirtualTable(QWidget* parent) : QFrame(parent), model_(new VirtualTableModel(this)) {
    setObjectName(QStringLiteral("VirtualTable"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 16);
    inner_ = new QFrame(this);
    inner_->setObjectName(QStringLiteral("VirtualTableFrame"));
    const HmColors& t = hmColors(this);
    inner_->setStyleSheet(
        QStringLiteral(
            "QFrame#VirtualTableFrame { background: %1; border: 1px solid %2; border-radius: %3px; }"
            " QFrame#VirtualTableDivider { background: %2; border: none; }")
            .arg(t[u"surface"].name(), t[u"line"].name())
            .arg(scaledRadius(this, 16)));
    outer->addWidget(inner_);
    auto* column = new QVBoxLayout(inner_);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    headerRow_ = new QWidget(inner_);
    headerRow_->setObjectName(QStringLiteral("VirtualTableHeader"));
    headerRow_->setFixedHeight(44);
    column->addWidget(headerRow_);
    auto* divider = new QFrame(inner_);
    divider->setObjectName(QStringLiteral("VirtualTableDivider"));
    divider->setFixedHeight(1);
    column->addWidget(divider);
    view_ = new QTableView(inner_);
    view_->setModel(model_);
    view_->setItemDelegate(new VirtualRowDelegate(this));
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    // Every row has the same height and nothing is measured, so the view never walks all rows.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setShowGrid(false);
    view_->setMouseTracking(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setStyleSheet(QStringLiteral("QTableView { background: transparent; }"));
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(view_, 1);
    // The columns follow the viewport, whose width is known only once the view is laid out.
    view_->viewport()->installEventFilter(this);
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.data(Qt::CheckStateRole).isValid() && onCheckToggled)
            onCheckToggled(index.row());
        else if (onRowTap)
            onRowTap(index.row());
    });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = view_->indexAt(pos);
        if (index.isValid() && onSecondaryTap)
            onSecondaryTap(index.row(), view_->viewport()->mapToGlobal(pos));
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { layoutColumns(); });
    // The last row carries 80 pixels of room below it once every batch is in.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (model_->rowCount() == model_->totalRows() && model_->rowCount() > 0)
            view_->verticalHeader()->resizeSection(model_->rowCount() - 1, kRowHeight + kBottomSpace);
    });
}

int VirtualTable::minimumTableWidth(const QList<VirtualTableColumn>& columns) {
    int sum = 0;
    for (const VirtualTableColumn& c : columns) sum += c.width ? *c.width : c.flex * 60;
    return sum;
}

QList<int> VirtualTable::columnWidths(const QList<VirtualTableColumn>& columns, int available) {
    const int width = std::max(available, minimumTableWidth(columns));
    int fixed = 0, flex = 0;
    for (const VirtualTableColumn& c : columns) c.width ? fixed += * c.width : flex += c.flex;
    const double free = std::max(0, width - fixed);
    QList<int> widths;
    double carried = 0;
    for (const VirtualTableColumn& c : columns) {
        if (c.width) {
            widths << *c.width;
            continue;
        }
        const double exact = flex ? free * c.flex / flex + carried : 0;
        widths << static_cast<int>(exact);
        carried = exact - widths.last();
    }
    return widths;
}

void VirtualTable::setColumns(QList<VirtualTableColumn> columns) {
    for (QObject* child : headerRow_->children())
        if (child->isWidgetType()) static_cast<QWidget*>(child)->hide();
    columns_ = std::move(columns);
    for (VirtualTableColumn& c : columns_) {
        if (!c.header) {
            auto* label = new QLabel(c.title, headerRow_);
            styleLabel(label, TextRole::bodySmall, AppTheme::current().scheme.onSurface, 600);
            label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
            c.header = label;
        }
        c.header->setParent(headerRow_);
        c.header->show();
    }
    layoutColumns();
}

void VirtualTable::setRows(int rowCount, CellBuilder cells) {
    model_->reset(rowCount, static_cast<int>(columns_.size()), std::move(cells));
    if (rowCount > 0 && rowCount <= VirtualTableModel::kBatch)
        view_->verticalHeader()->resizeSection(rowCount - 1, kRowHeight + kBottomSpace);
    layoutColumns();
}

void VirtualTable::refreshSelection() {
    view_->viewport()->update();
}

void VirtualTable::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutColumns();
}

bool VirtualTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) layoutColumns();
    return QFrame::eventFilter(watched, event);
}

void VirtualTable::layoutColumns() {
    const int available = view_->viewport()->width();
    const QList<int> widths = columnWidths(columns_, available);
    int x = -view_->horizontalScrollBar()->value();
    for (int i = 0; i < columns_.size(); ++i) {
        if (i < model_->columnCount() && view_->columnWidth(i) != widths[i])
            view_->setColumnWidth(i, widths[i]);
        if (QWidget* header = columns_[i].header)
            header->setGeometry(x + 8, 6, std::max(0, widths[i] - 16), 32);
        x += widths[i];
    }
}

}  // namespace hm
