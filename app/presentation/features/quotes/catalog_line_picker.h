#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/catalog/catalog_records.h"

class QLineEdit;
class QTimer;
class QVBoxLayout;

namespace hm {

// The company's active catalog items matching a search text ("" for all of them).
using CatalogItemsLoader = std::function<QCoro::Task<std::vector<CatalogItem>>(QString query)>;

// The sheet's content from which a quote line is filled: a search over the company's catalog (one request
// 300 ms after the last key, answers to older searches dropped) and one row per item. A tap hands the item
// to `onPicked`; with an empty catalog the sheet offers to add trades.
class CatalogLinePicker : public QWidget {
public:
    static constexpr int kSearchDelayMs = 300;

    CatalogLinePicker(CatalogItemsLoader loader, QString currency,
                      std::function<void(const CatalogItem&)> onPicked, std::function<void()> onAddTrades,
                      QWidget* parent = nullptr);

    using QWidget::show;
    // Opens the picker as a sheet: the chosen item, or none when dismissed. "Add trades" closes it and
    // opens the catalog.
    static QCoro::Task<std::optional<CatalogItem>> show(QWidget* context, CatalogItemsLoader load,
                                                        QString currency, std::function<void()> openCatalog);

    QLineEdit* searchField() const { return search_; }
    const std::optional<std::vector<CatalogItem>>& items() const { return items_; }
    // "error", "loading", "empty", "noResults" or "list".
    QString shown() const { return shown_; }
    const QString& query() const { return query_; }
    QCoro::Task<> load();

private:
    void showBody();

    CatalogItemsLoader loader_;
    QString currency_;
    std::function<void(const CatalogItem&)> onPicked_;
    std::function<void()> onAddTrades_;
    QLineEdit* search_ = nullptr;
    QTimer* debounce_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyColumn_ = nullptr;
    std::optional<std::vector<CatalogItem>> items_;
    bool failed_ = false;
    QString query_;
    QString shown_;
};

}  // namespace hm
