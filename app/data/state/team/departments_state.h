#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/models/department.h"

namespace hm {

// The signed-in company's departments in the backend's order, dropped when nothing watches them. Writes
// of departments invalidate it, so every view reloads the list.
extern const state::FutureProvider<QList<Department>> departmentsProvider;

}  // namespace hm
