#include "presentation/common/forms/dropdown_placement.h"

#include <algorithm>

namespace hm {

DropdownPlacement DropdownPlacement::compute(int itemCount, int fieldTop, int fieldHeight, int overlayHeight,
                                             int hiddenBelow) {
    DropdownPlacement p;
    p.showsSearch = itemCount >= 6;
    const int spaceBelow = overlayHeight - fieldTop - fieldHeight - 16 - std::max(0, hiddenBelow);
    const int spaceAbove = fieldTop - 16;
    p.wantedHeight = std::clamp((p.showsSearch ? 60 : 0) + 48 * itemCount, 0, 400);
    p.openUpwards = spaceBelow < p.wantedHeight && spaceAbove > spaceBelow;
    p.maxHeight = std::clamp(std::min(p.wantedHeight, p.openUpwards ? spaceAbove : spaceBelow), 60, 400);
    return p;
}

}  // namespace hm
