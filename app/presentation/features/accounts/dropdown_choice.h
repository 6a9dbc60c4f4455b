#pragma once

#include "presentation/common/forms/dropdown_item.h"

namespace hm {

// A plain choice of a dropdown: its value and text, nothing else.
inline DropdownItem dropdownChoice(const QVariant& value, const QString& text) {
    DropdownItem item;
    item.value = value;
    item.text = text;
    return item;
}

}  // namespace hm
