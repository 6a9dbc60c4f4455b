#pragma once

namespace hm {

// Puts the reminders page into the route table's screen registry.
void registerReminderScreens();

}  // namespace hm
