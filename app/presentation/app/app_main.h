#pragma once

namespace hm::host {
class Host;
}

namespace hm {

// The application's main: runs the start-up sequence and attaches the root view to the host once.
class AppMain {
public:
    static void start(host::Host& host);
};

}  // namespace hm
