#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>

namespace hm {

// The process-wide announcement of every successful change: the path of each successful request other
// than GET and HEAD. Listeners receive paths on a later turn of the event loop, in the order of the
// answers; a path announced while nobody listens is lost.
class ApiMutationEvents : public QObject {
    Q_OBJECT

public:
    // The channel; created at first use and never closed.
    static ApiMutationEvents& paths();
    // Adds one path to the channel.
    static void emitPath(const QString& path);
    // Subscribes `listener` for as long as `context` lives (or until disconnected).
    static QMetaObject::Connection listen(QObject* context, std::function<void(const QString&)> listener);

signals:
    void mutated(const QString& path);

private:
    ApiMutationEvents() = default;
};

}  // namespace hm
