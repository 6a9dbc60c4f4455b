#pragma once

#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/crm/project_inventory_item.h"

namespace hm {

// A job's material lines, loaded from the backend when first watched and shared by everything that shows
// them (the job's materials card, the customer-supplied badge). Keyed by the job id.
using ProjectInventoryItemsFamily = state::FutureProviderFamily<QList<ProjectInventoryItem>, QString>;
const ProjectInventoryItemsFamily& projectInventoryItemsProvider();

}  // namespace hm
