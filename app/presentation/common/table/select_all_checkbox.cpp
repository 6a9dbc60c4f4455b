#include "presentation/common/table/select_all_checkbox.h"

namespace hm {

SelectAllCheckbox::SelectAllCheckbox(int selectedCount, int totalCount, std::function<void(bool)> onChanged,
                                     QWidget* parent)
    : QCheckBox(parent), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("SelectAllCheckbox"));
    setTristate(true);
    setCounts(selectedCount, totalCount);
}

Qt::CheckState SelectAllCheckbox::shownState(int selectedCount, int totalCount) {
    if (allSelected(selectedCount, totalCount)) return Qt::Checked;
    return selectedCount != 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

void SelectAllCheckbox::setCounts(int selectedCount, int totalCount) {
    selected_ = selectedCount;
    total_ = totalCount;
    setCheckState(shownState(selectedCount, totalCount));
    setEnabled(totalCount != 0);
}

void SelectAllCheckbox::nextCheckState() {
    // The box shows the screen's selection; the screen changes it and sets the counts again.
    const bool selectAll = !allSelected(selected_, total_);
    setCheckState(shownState(selected_, total_));
    if (onChanged_) onChanged_(selectAll);
}

bool SelectAllCheckbox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace hm
