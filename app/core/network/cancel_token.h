#pragma once

#include <QObject>
#include <memory>

namespace hm {

// Lets a caller abandon a request in flight; the request then fails with a transport error of the kind
// "cancel". One token may cancel several requests.
class CancelToken : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<CancelToken> create() { return std::make_shared<CancelToken>(); }

    void cancel();
    bool isCancelled() const { return cancelled_; }

signals:
    void cancelled();

private:
    bool cancelled_ = false;
};

}  // namespace hm
