#pragma once

namespace hm {

// The app's own request to start a clock-in on arrival at "/time-clock?punch=1". A link from outside the
// app carries the same query but no request, so it only opens the screen: a typed or clicked location must
// never punch for the worker.
class InAppPunch {
public:
    // Called right before the app navigates to the punch location.
    static void request();
    // True once for a request made in the last few seconds.
    static bool take();
};

}  // namespace hm
