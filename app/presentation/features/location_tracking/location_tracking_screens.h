#pragma once

namespace hm {

// Puts the team map into the route table's screen registry.
void registerLocationTrackingScreens();

}  // namespace hm
