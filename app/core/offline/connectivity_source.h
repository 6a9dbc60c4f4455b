#pragma once

#include <QObject>
#include <QStringList>

namespace hm {

// The platform's view of the network as lists of connection kinds ("wifi", "ethernet", "cellular",
// "bluetooth", "other"; "none" for no connection), first kind first. One instance serves the process.
class ConnectivitySource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The current list; throws when the platform cannot tell.
    virtual QStringList check() = 0;

    static ConnectivitySource& instance();
    // Replaces the process-wide source (tests); returns the previous one. Null restores the platform's.
    static ConnectivitySource* setInstance(ConnectivitySource* source);

signals:
    void changed(const QStringList& kinds);
};

}  // namespace hm
