#pragma once

#include <QtGlobal>

namespace hm {

// How a status chip or badge draws a state: colour (ARGB) and a code point of the Material Icons font.
struct StatusLook {
    quint32 color;
    char16_t icon;

    bool operator==(const StatusLook&) const = default;
};

}  // namespace hm
