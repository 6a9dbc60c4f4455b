#pragma once

#include <QString>

namespace hm {

struct Project;

// The stage a job's card shows, in the user's language: the company's board stage, else the job's stored
// stage label, else the built-in stage.
QString projectStageText(const Project& project);

}  // namespace hm
