#pragma once

#include <QCheckBox>
#include <functional>

namespace hm {

// The three-state box in a table's selection column header: checked when every row is selected, mixed
// when some are, disabled without rows. A click asks to clear all from checked, else to select all.
class SelectAllCheckbox : public QCheckBox {
public:
    SelectAllCheckbox(int selectedCount, int totalCount, std::function<void(bool)> onChanged,
                      QWidget* parent = nullptr);

    void setCounts(int selectedCount, int totalCount);
    static bool allSelected(int selectedCount, int totalCount) {
        return totalCount >= 1 && selectedCount >= totalCount;
    }
    static Qt::CheckState shownState(int selectedCount, int totalCount);

protected:
    void nextCheckState() override;
    // The whole header cell answers a click, not only the small box drawn at its left.
    bool hitButton(const QPoint& pos) const override;

private:
    int selected_ = 0;
    int total_ = 0;
    std::function<void(bool)> onChanged_;
};

}  // namespace hm
