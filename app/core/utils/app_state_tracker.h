#pragma once

#include <QObject>

namespace hm {

// Whether the application is in the foreground (its window shown and not minimised), for the "X-App-State"
// header and for the periodic reads that pause in the background. The root view's lifecycle handler keeps
// it current; until its first event the application counts as in the foreground.
class AppStateTracker : public QObject {
    Q_OBJECT
public:
    static AppStateTracker& instance();

    bool isForeground() const { return isForeground_; }
    void markForeground() { setForeground(true); }
    void markBackground() { setForeground(false); }

signals:
    // Only on a change.
    void foregroundChanged(bool foreground);

private:
    void setForeground(bool foreground);

    bool isForeground_ = true;
};

}  // namespace hm
