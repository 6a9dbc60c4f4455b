#pragma once

#include <QMap>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/models/crm/trash_item.h"

class QStackedWidget;
class QTabBar;

namespace hm {

class TrashDatasource;
class TrashTabView;

// The company's deleted records by kind, with a count per kind, period, sort and deleter filters, a search,
// and a restore after confirmation. Nothing is deleted for good here.
class TrashScreen : public QWidget {
public:
    TrashScreen(std::shared_ptr<TrashDatasource> source,
                std::optional<TrashEntityType> initial = std::nullopt, QWidget* parent = nullptr);

    QTabBar* tabBar() const { return tabs_; }
    // The tab of that kind, created on first use.
    TrashTabView* tab(TrashEntityType type);
    TrashTabView* currentTab();
    // Loads the per-kind counts again (the app-bar refresh).
    void reloadSummary();

private:
    void showCounts(const QMap<QString, qint64>& counts);
    void loadDeleters(TrashEntityType type);

    std::shared_ptr<TrashDatasource> source_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QMap<int, TrashTabView*> views_;
};

}  // namespace hm
