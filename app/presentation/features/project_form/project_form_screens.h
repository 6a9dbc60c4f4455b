#pragma once

namespace hm {

// Registers the job form for "/projects/create".
void registerProjectFormScreens();

}  // namespace hm
