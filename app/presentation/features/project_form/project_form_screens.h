#pragma once

class QWidget;

namespace hm {

struct Project;

// Registers the job form for "/projects/create".
void registerProjectFormScreens();

// The job form editing a loaded job, for the job's edit route.
QWidget* projectEditForm(const Project& project, QWidget* parent);

}  // namespace hm
