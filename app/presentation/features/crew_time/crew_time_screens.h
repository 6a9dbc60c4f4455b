#pragma once

namespace hm {

// Puts the crew time pages (time off, crew clock, timesheets) into the route table's screen registry.
void registerCrewTimeScreens();

}  // namespace hm
