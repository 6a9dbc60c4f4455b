#pragma once

namespace hm {

// Puts the contract page into the route table's screen registry.
void registerContractScreens();

}  // namespace hm
