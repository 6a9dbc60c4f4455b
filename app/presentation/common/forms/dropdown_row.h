#pragma once

#include "presentation/common/forms/tappable_row.h"

#include "presentation/common/forms/dropdown_item.h"

namespace hm {

// One row of a dropdown's floating list; the current choice is tinted, bold and ends with a check mark.
class DropdownRow : public TappableRow {
    Q_OBJECT
public:
    DropdownRow(const DropdownItem& item, bool selected, QWidget* parent = nullptr);

    // The view of an item without the row's padding, also used inside the field's box.
    static QWidget* itemView(const DropdownItem& item, const QColor& textColor, bool bold, QWidget* parent);

    QString text() const { return text_; }

private:
    QString text_;
};

}  // namespace hm
