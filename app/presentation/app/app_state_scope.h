#pragma once

#include <memory>

namespace hm {
namespace state {
class ProviderContainer;
}

// Creates the application's one state container. The offline engine's factory is installed before the
// container exists, so the first read of the backend client already routes through it.
std::unique_ptr<state::ProviderContainer> createAppStateScope();

}  // namespace hm
