#pragma once

namespace hm {

// Where the floating list of a dropdown goes, in the window's logical pixels.
struct DropdownPlacement {
    bool showsSearch = false;
    int wantedHeight = 0;
    bool openUpwards = false;
    int maxHeight = 0;

    // fieldTop is in the overlay's coordinates; hiddenBelow is the part of the overlay covered from below
    // (an on-screen keyboard).
    static DropdownPlacement compute(int itemCount, int fieldTop, int fieldHeight, int overlayHeight,
                                     int hiddenBelow = 0);
};

}  // namespace hm
