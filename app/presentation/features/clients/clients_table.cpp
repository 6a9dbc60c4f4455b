#include "presentation/features/clients/clients_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <memory>

#include "core/utils/phone_formatter.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/network_image_cache.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/client_list_card.h"
#include "presentation/features/clients/client_tags_display.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// The name, type and tags cells: the table's own row background and selection, then the cell's view.
class CellViewDelegate : public QStyledItemDelegate {
public:
    CellViewDelegate(ClientsTable* table, QAbstractItemDelegate* rows)
        : QStyledItemDelegate(table), table_(table), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        rows_->paint(painter, option, index);
        table_->paintCellView(painter, option.rect, index.row(), index.column());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return rows_->sizeHint(option, index);
    }

private:
    ClientsTable* table_;
    QAbstractItemDelegate* rows_;
};

quint64 drawnKey(int row, int column) {
    return (quint64(quint32(row)) << 8) | quint64(quint8(column));
}

// A column title drawn like the table's own, right-aligned over a right-aligned column.
QLabel* rightAlignedHeader(const QString& title) {
    auto* label = new QLabel(title);
    styleLabel(label, TextRole::bodySmall, AppTheme::current().scheme.onSurface, 600);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    return label;
}

QWidget* rowView(QWidget* parent) {
    auto* line = new QHBoxLayout(parent);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    return parent;
}

}  // namespace

ClientsTable::ClientsTable(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)), table_(new VirtualTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    headerCheck_ = new SelectAllCheckbox(0, 0, [this](bool all) {
        if (hooks_.onHeaderChecked) hooks_.onHeaderChecked(all);
    });
    const AppLocalizations& t = uiTexts();
    QList<VirtualTableColumn> columns{
        {QString(), 48, 1, headerCheck_},
        {t.name(), std::nullopt, 3},
        {t.type(), 100, 1},
        // The same word in every language.
        {QStringLiteral("Email"), std::nullopt, 3},
        {t.phone(), std::nullopt, 2},
        {t.city(), std::nullopt, 2},
        {t.projects(), 72, 1, rightAlignedHeader(t.projects())},
        {t.tags(), std::nullopt, 2},
        {QString(), 48, 1},
    };
    table_->setColumns(columns);
    QTableView* view = table_->view();
    auto* cellViews = new CellViewDelegate(this, view->itemDelegate());
    for (int column : {kNameColumn, kTypeColumn, kTagsColumn})
        view->setItemDelegateForColumn(column, cellViews);
    table_->isSelected = [this](int row) {
        return clients_ && hooks_.isSelected && row < clients_->size() &&
               hooks_.isSelected((*clients_)[row].id);
    };
    table_->onCheckToggled = [this](int row) {
        if (!clients_ || row >= clients_->size() || !hooks_.onRowChecked) return;
        hooks_.onRowChecked(row, !(hooks_.isSelected && hooks_.isSelected((*clients_)[row].id)));
    };
    table_->onSecondaryTap = [this](int row, const QPoint& pos) {
        if (hooks_.onMenu) hooks_.onMenu(row, pos);
    };
    // Row taps go through here rather than the table's own hook: the last column opens the menu instead.
    connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == 0) return;
        if (index.column() == kMoreColumn) {
            if (hooks_.onMenu)
                hooks_.onMenu(index.row(), table_->view()->viewport()->mapToGlobal(
                                               table_->view()->visualRect(index).bottomLeft()));
        } else if (hooks_.onRowTap) {
            hooks_.onRowTap(index.row());
        }
    });
}

ClientsTable::~ClientsTable() = default;

void ClientsTable::setClients(const QList<Client>* clients) {
    const int previousRows = table_->model()->totalRows();
    QScrollBar* bar = table_->view()->verticalScrollBar();
    const int position = bar->value();
    clients_ = clients;
    drawn_.clear();
    const int rows = clients ? int(clients->size()) : 0;
    table_->setRows(rows, [this](int row, int column, int role) { return cell(row, column, role); });
    if (rows >= previousRows && position > 0) {
        // Bring the rows under the old position back before restoring it.
        while (bar->maximum() < position && table_->model()->canFetchMore({})) {
            table_->model()->fetchMore({});
            table_->view()->doItemsLayout();
        }
        bar->setValue(position);
    }
    refreshSelection();
}

int ClientsTable::selectedCount() const {
    if (!clients_ || !hooks_.isSelected) return 0;
    int count = 0;
    for (const Client& client : *clients_)
        if (hooks_.isSelected(client.id)) ++count;
    return count;
}

void ClientsTable::refreshSelection() {
    headerCheck_->setCounts(selectedCount(), clients_ ? int(clients_->size()) : 0);
    table_->refreshSelection();
}

QVariant ClientsTable::cell(int row, int column, int role) const {
    if (!clients_ || row >= clients_->size()) return {};
    const Client& client = (*clients_)[row];
    switch (column) {
        case 0:
            if (role == Qt::CheckStateRole)
                return (hooks_.isSelected && hooks_.isSelected(client.id)) ? Qt::Checked : Qt::Unchecked;
            return {};
        // The name, type and tags cells are drawn views; their text is what a screen reader reads.
        case kNameColumn:
            if (role == Qt::AccessibleTextRole) return client.name;
            if (role == Qt::ToolTipRole && !client.isActive)
                return client.deactivationReason.value_or(QString());
            return {};
        case kTypeColumn:
            return role == Qt::AccessibleTextRole
                       ? QVariant(ClientTypeLabel::localized(client.type, uiTexts()))
                       : QVariant();
        case 3:
            return role == Qt::DisplayRole ? QVariant(client.email.value_or(QString())) : QVariant();
        case 4:
            return role == Qt::DisplayRole && client.phone ? QVariant(PhoneFormatter::format(*client.phone))
                                                           : QVariant();
        case 5:
            return role == Qt::DisplayRole ? QVariant(client.city.value_or(QString())) : QVariant();
        case kJobsColumn:
            if (role == Qt::DisplayRole)
                return QString::number(client.activeProjectsCount) + u'/' +
                       QString::number(client.projectsCount);
            if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case kTagsColumn: {
            if (role != Qt::AccessibleTextRole) return {};
            QStringList labels;
            for (const QString& tag : client.tags) labels << ClientTagsDisplay::pillFor(tag, {}).label;
            return labels.join(QStringLiteral(", "));
        }
        case kMoreColumn:
            if (role == Qt::DecorationRole) return glyphIcon(Glyph::moreHoriz, 20, hmColors()[u"muted"]);
            if (role == Qt::ToolTipRole) return uiTexts().options();
            return {};
        default:
            return {};
    }
}

QWidget* ClientsTable::buildCellView(int rowIndex, int column) const {
    if (!clients_ || rowIndex < 0 || rowIndex >= clients_->size()) return nullptr;
    const Client& client = (*clients_)[rowIndex];
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* view = rowView(new QWidget);
    view->setAttribute(Qt::WA_TranslucentBackground);
    auto* line = static_cast<QHBoxLayout*>(view->layout());
    switch (column) {
        case kNameColumn: {
            const QString url = client.avatarUrl.value_or(QString());
            auto* avatar = UserAvatar::xs(url, client.name, view);
            if (const QImage picture = NetworkImageCache::instance().cached(url); !picture.isNull())
                avatar->setPicture(picture);
            line->addWidget(avatar);
            auto* name = new ElidedLabel(client.name, view);
            name->setObjectName(QStringLiteral("clientName"));
            styleLabel(name, TextRole::bodyMedium, scheme.onSurface, 600);
            name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            line->addWidget(name, 0);
            if (!client.isActive)
                line->addWidget(new InactiveBadge(client.deactivationReason.value_or(QString()), view));
            const bool connected = hooks_.accountingConnected && hooks_.accountingConnected();
            if (QWidget* badge = ClientListCard::syncBadgeFor(client, connected, view))
                line->addWidget(badge);
            line->addStretch(1);
            return view;
        }
        case kTypeColumn: {
            const bool dealer = client.type == ClientType::dealer;
            StatusBadgeOptions pill;
            pill.label = ClientTypeLabel::localized(client.type, uiTexts());
            pill.size = BadgeSize::small;
            pill.background = dealer ? scheme.tertiaryContainer : scheme.secondaryContainer;
            pill.foreground = dealer ? scheme.onTertiaryContainer : scheme.onSecondaryContainer;
            line->addWidget(new StatusBadge(pill, view));
            line->addStretch(1);
            return view;
        }
        case kTagsColumn:
            if (!client.tags.isEmpty())
                line->addWidget(new ClientTagsDisplay(client.tags, view), 0,
                                Qt::AlignLeft | Qt::AlignVCenter);
            line->addStretch(1);
            return view;
        default:
            delete view;
            return nullptr;
    }
}

void ClientsTable::paintCellView(QPainter* painter, const QRect& cell, int row, int column) {
    // The last row carries extra room below it; the view stays in the row's own height.
    const QRect area(cell.left() + 8, cell.top(), std::max(0, cell.width() - 16),
                     std::min(cell.height(), VirtualTable::kRowHeight));
    if (area.isEmpty()) return;
    const quint64 key = drawnKey(row, column);
    QPixmap drawn = drawn_.value(key);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (drawn.isNull() || drawn.deviceIndependentSize().toSize() != area.size()) {
        const std::unique_ptr<QWidget> view(buildCellView(row, column));
        if (!view) return;
        if (column == kNameColumn && clients_) watchPicture((*clients_)[row].avatarUrl.value_or(QString()));
        // Laid out and polished as if on screen, without ever appearing: on one hidden stage, so no window
        // is made and dropped for every cell.
        if (!stage_) {
            stage_ = std::make_unique<QWidget>();
            stage_->setAttribute(Qt::WA_DontShowOnScreen);
            stage_->show();
        }
        view->setParent(stage_.get());
        view->setFixedSize(area.size());
        view->show();
        drawn = QPixmap(area.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        view->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        drawn_.insert(key, drawn);
    }
    painter->drawPixmap(area.topLeft(), drawn);
}

void ClientsTable::watchPicture(const QString& url) {
    if (url.isEmpty() || awaitedPictures_.contains(url) ||
        !NetworkImageCache::instance().cached(url).isNull())
        return;
    awaitedPictures_.insert(url);
    NetworkImageCache::instance().load(url, this, [this](const QImage& image) {
        if (image.isNull()) return;
        // The avatars drawn so far show initials; draw them again with the picture.
        drawn_.clear();
        table_->view()->viewport()->update();
    });
}

}  // namespace hm
