#pragma once

namespace hm {

// Puts the crew time pages (time off) into the route table's screen registry.
void registerCrewTimeScreens();

}  // namespace hm
