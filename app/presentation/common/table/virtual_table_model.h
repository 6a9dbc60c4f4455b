#pragma once

#include <QAbstractTableModel>
#include <functional>

namespace hm {

// A table model that holds no records: it knows how many rows there are and asks the screen for one cell
// at a time, handing rows to the view in batches as it scrolls down.
class VirtualTableModel : public QAbstractTableModel {
public:
    using CellBuilder = std::function<QVariant(int row, int column, int role)>;

    explicit VirtualTableModel(QObject* parent = nullptr);

    // New rows or new data: the view starts again from the first batch.
    void reset(int rowCount, int columnCount, CellBuilder cells, QStringList headers = {});
    // Repaints the rows without changing their number (a selection change).
    void refreshRows();
    int totalRows() const { return total_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int kBatch = 256;

private:
    int total_ = 0;
    int loaded_ = 0;
    int columns_ = 0;
    CellBuilder cells_;
    QStringList headers_;
};

}  // namespace hm
