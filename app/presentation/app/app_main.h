#pragma once

namespace hm::host {
class Host;
}

namespace hm {
namespace state {
class ProviderContainer;
}

// The application's main: runs the start-up sequence and attaches the root view to the host once.
class AppMain {
public:
    static void start(host::Host& host);
    // The application's one state container; null before the root tree is built.
    static state::ProviderContainer* container();
};

}  // namespace hm
