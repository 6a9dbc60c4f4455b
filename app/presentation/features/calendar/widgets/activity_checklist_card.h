#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <vector>

#include "data/models/scheduling/activity_checklist_item.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

// The activity's checklist: tick items, add one. A change the backend refused shows its failure; the tick
// goes back and a typed title stays in the field.
class ActivityChecklistCard : public QFrame {
    Q_OBJECT
public:
    // Each action answers whether the change was stored.
    using Toggle = std::function<QCoro::Task<bool>(QString itemId)>;
    using Add = std::function<QCoro::Task<bool>(QString title)>;

    ActivityChecklistCard(std::vector<ActivityChecklistItem> items, qint64 total, qint64 completed,
                          Toggle onToggle, Add onAdd, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return title_; }
    QCoro::Task<> add();
    QCoro::Task<> toggle(int index);

private:
    std::vector<ActivityChecklistItem> items_;
    Toggle onToggle_;
    Add onAdd_;
    QLineEdit* title_;
};

}  // namespace hm
