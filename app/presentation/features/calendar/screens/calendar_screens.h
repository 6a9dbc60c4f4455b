#pragma once

namespace hm {

// Registers the company calendar.
void registerCalendarScreens();

}  // namespace hm
