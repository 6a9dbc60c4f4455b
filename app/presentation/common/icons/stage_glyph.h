#pragma once

#include "data/models/project/project_enums.h"

namespace hm {

// The icon-font glyph of a job stage. The stage records keep the icon's name and the code point of the
// mobile icon set, which differs from the desktop font's, so screens draw stages through this instead.
char16_t stageGlyph(ProjectStage stage);

}  // namespace hm
