#pragma once

namespace hm {

// Registers the job estimate page with the screen registry.
void registerProjectEstimateScreens();

}  // namespace hm
