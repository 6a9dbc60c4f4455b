#pragma once

namespace hm {

// Puts the jobs list ("/projects") and the job map ("/projects/job-map") into the screen registry.
void registerProjectsScreens();

}  // namespace hm
