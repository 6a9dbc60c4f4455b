#pragma once

namespace hm {

// Puts the jobs board ("/projects/kanban") into the screen registry.
void registerProjectsBoardScreens();

}  // namespace hm
