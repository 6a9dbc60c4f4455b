#pragma once

namespace hm {

// Registers the catalog, takeoff, price-book and proposal pages with the route table.
void registerCatalogScreens();

}  // namespace hm
