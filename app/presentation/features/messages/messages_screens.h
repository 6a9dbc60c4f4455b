#pragma once

namespace hm {

// Puts the inbox and the single conversation page into the route table's screen registry, and lets
// message notifications open conversations over the current page.
void registerMessagesScreens();

}  // namespace hm
