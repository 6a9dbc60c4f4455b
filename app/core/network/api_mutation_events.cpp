#include "core/network/api_mutation_events.h"

#include <QTimer>

namespace hm {

ApiMutationEvents& ApiMutationEvents::paths() {
    static ApiMutationEvents* channel = new ApiMutationEvents;  // lives to the end of the run
    return *channel;
}

void ApiMutationEvents::emitPath(const QString& path) {
    ApiMutationEvents& channel = paths();
    // Listeners hear of the change only after the answer has reached its caller.
    QMetaObject::invokeMethod(
        &channel, [&channel, path] { emit channel.mutated(path); }, Qt::QueuedConnection);
}

QMetaObject::Connection ApiMutationEvents::listen(QObject* context,
                                                  std::function<void(const QString&)> listener) {
    return QObject::connect(&paths(), &ApiMutationEvents::mutated, context, std::move(listener));
}

}  // namespace hm
