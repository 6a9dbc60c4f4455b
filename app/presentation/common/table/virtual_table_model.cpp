#include "presentation/common/table/virtual_table_model.h"

#include <algorithm>

namespace hm {

VirtualTableModel::VirtualTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void VirtualTableModel::reset(int rowCount, int columnCount, CellBuilder cells, QStringList headers) {
    beginResetModel();
    total_ = std::max(0, rowCount);
    loaded_ = std::min(total_, kBatch);
    columns_ = columnCount;
    cells_ = std::move(cells);
    headers_ = std::move(headers);
    endResetModel();
}

void VirtualTableModel::refreshRows() {
    if (loaded_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(loaded_ - 1, columns_ - 1));
}

int VirtualTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : loaded_;
}

int VirtualTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant VirtualTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !cells_) return {};
    return cells_(index.row(), index.column(), role);
}

QVariant VirtualTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers_.value(section);
    return {};
}

bool VirtualTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && loaded_ < total_;
}

void VirtualTableModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    const int next = std::min(total_, loaded_ + kBatch);
    if (next == loaded_) return;
    beginInsertRows({}, loaded_, next - 1);
    loaded_ = next;
    endInsertRows();
}

}  // namespace hm
