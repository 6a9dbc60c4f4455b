#pragma once

class QWidget;

namespace hm {

struct Project;

// The row of a job in the job selector's sheet: the stage's icon on its tint, the code and title, the
// client and place under it, and the stage's tag.
QWidget* projectListTile(const Project& project, QWidget* parent);

}  // namespace hm
