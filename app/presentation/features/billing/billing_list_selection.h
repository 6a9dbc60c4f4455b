#pragma once

#include <QStringList>

namespace hm {

// The rows ticked in a billing list's table, in the order they were ticked. Ticking turns selection on;
// unticking the last row turns it off.
class BillingListSelection {
public:
    const QStringList& ids() const { return ids_; }
    bool isActive() const { return active_; }
    bool contains(const QString& id) const { return ids_.contains(id); }
    int countAmong(const QStringList& shownIds) const {
        int count = 0;
        for (const QString& id : shownIds) count += ids_.contains(id) ? 1 : 0;
        return count;
    }

    void setChecked(const QString& id, bool checked) {
        if (checked) {
            if (!ids_.contains(id)) ids_ << id;
            active_ = true;
        } else {
            ids_.removeAll(id);
            if (ids_.isEmpty()) active_ = false;
        }
    }
    // The app bar's button: all shown rows, or none when all of them are already ticked; selection stays on.
    void toggleAllShown(const QStringList& shownIds) {
        ids_ = ids_.size() == shownIds.size() ? QStringList() : shownIds;
    }
    void end() {
        active_ = false;
        ids_.clear();
    }

private:
    QStringList ids_;
    bool active_ = false;
};

}  // namespace hm
