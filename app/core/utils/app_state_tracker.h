#pragma once

namespace hm {

// Whether the application is in the foreground, for the "X-App-State" header. The root view's lifecycle
// handler keeps it current; until its first event the application counts as in the foreground.
class AppStateTracker {
public:
    static AppStateTracker& instance();

    bool isForeground() const { return isForeground_; }
    void markForeground() { isForeground_ = true; }
    void markBackground() { isForeground_ = false; }

private:
    bool isForeground_ = true;
};

}  // namespace hm
