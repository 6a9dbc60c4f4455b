#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "data/models/crm/trash_item.h"

class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace hm {

class TrashDatasource;
class TrashTabState;

// One tab of the trash: search and filter chips over the deleted records of one kind, each with a restore
// button. The first page loads once the tab is shown.
class TrashTabView : public QWidget {
public:
    TrashTabView(std::shared_ptr<TrashDatasource> source, TrashEntityType type, QWidget* parent = nullptr);

    TrashTabState& state() const { return *state_; }
    QLineEdit* searchLine() const { return line_; }
    void setDeleters(QList<TrashDeletedBy> deleters);
    // Called after a record came back, so the screen can refresh its counts and deleters.
    void setOnRestored(std::function<void()> onRestored) { onRestored_ = std::move(onRestored); }

    static constexpr int kSearchPauseMs = 350;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void rebuildChips();
    QWidget* itemCard(const TrashItem& item);
    void askRestore(const TrashItem& item);

    std::shared_ptr<TrashDatasource> source_;
    TrashEntityType type_;
    TrashTabState* state_;
    QLineEdit* line_;
    QTimer* searchPause_;
    QWidget* chips_;
    QStackedWidget* pages_;
    QWidget* errorPage_ = nullptr;
    QScrollArea* scroll_;
    QVBoxLayout* listLayout_;
    QList<TrashDeletedBy> deleters_;
    std::function<void()> onRestored_;
    bool started_ = false;
};

}  // namespace hm
