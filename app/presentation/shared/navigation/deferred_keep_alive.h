#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace hm {

// Keeps a tab page alive when it is switched out of view, but only once it has been on screen for a full
// frame: a page built and switched away within the same frame is not worth keeping. The tab host asks
// wantKeepAlive() (or listens through the callback) before it drops a page it switched away from. Taking
// the page out of its host drops the wish at once; putting it back asks again a frame later.
class DeferredKeepAliveClientMixin : public QObject {
public:
    explicit DeferredKeepAliveClientMixin(QWidget* page, std::function<void(bool)> onKeepAliveChanged = {});

    bool wantKeepAlive() const { return wanted_; }
    int generation() const { return generation_; }

    void start() { settle(); }
    void deactivate();
    void activate() { settle(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();
    void setWanted(bool wanted);

    QWidget* page_;
    std::function<void(bool)> onChanged_;
    bool wanted_ = false;
    int generation_ = 0;
};

}  // namespace hm
