#pragma once

namespace hm {

// Registers the invoice and payment screens.
void registerBillingScreens();

}  // namespace hm
