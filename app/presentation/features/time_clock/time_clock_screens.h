#pragma once

namespace hm {

// Puts the worker's time clock into the route table's screen registry.
void registerTimeClockScreens();

}  // namespace hm
