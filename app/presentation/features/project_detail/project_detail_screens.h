#pragma once

namespace hm {

// Registers the job page under its screen name.
void registerProjectDetailScreens();

}  // namespace hm
