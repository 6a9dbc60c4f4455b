#pragma once

#include <QColor>
#include <QIcon>
#include <QVariant>
#include <optional>

namespace hm {

// One choice of a dropdown: its value (a null QVariant is the "none" choice) and what the row shows. The
// text is also what the search matches.
struct DropdownItem {
    QVariant value;
    QString text;
    std::optional<QColor> dot;  // a coloured dot before the text (statuses, stages)
    QString secondLine;         // e.g. a member's role under the name
    bool muted = false;         // drawn in the muted colour ("Unassigned")
    QIcon icon = {};            // an 18 px icon before the text (activity types)
};

}  // namespace hm
