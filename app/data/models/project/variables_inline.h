#pragma once

#include <QString>
#include <vector>

#include "core/state/async_value.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// One tab of the template variable strip: its fixed label (the same in every language) and the key
// prefix of the variables it shows.
struct VariableGroup {
    QString label;
    QString prefix;

    bool operator==(const VariableGroup&) const = default;
};

// The template variables as the HTML template editor shows them inline above the body: the variables
// the backend offers (key -> description, each value in its text form) and the groups of the strip.
struct VariablesInline {
    state::AsyncValue<OrderedTextMap<QString>> variables;
    std::vector<VariableGroup> groups;
};

std::vector<VariableGroup> contractTemplateVariableGroups();
std::vector<VariableGroup> installSignOffVariableGroups();

}  // namespace hm
