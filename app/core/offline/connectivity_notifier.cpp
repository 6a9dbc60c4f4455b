#include "core/offline/connectivity_notifier.h"

#include <QTimer>
#include <exception>
#include <memory>

#include "core/log/debug_console.h"
#include "core/offline/connectivity_source.h"

namespace hm {
namespace {

QString firstKind(const QStringList& kinds) {
    return kinds.isEmpty() ? QStringLiteral("none") : kinds.first();
}

}  // namespace

const state::NotifierProvider<ConnectivityNotifier> connectivityProvider(state::ProviderOptions{
    QStringLiteral("connectivityProvider")});

ConnectivityState ConnectivityNotifier::build(state::Ref& ref) {
    auto alive = std::make_shared<bool>(true);
    ConnectivitySource& source = ConnectivitySource::instance();
    const auto connection =
        QObject::connect(&source, &ConnectivitySource::changed, [this, alive](const QStringList& kinds) {
            if (!*alive || (heard_ && kinds == last_)) return;
            report(kinds);
        });
    ref.onDispose([alive, connection] {
        *alive = false;
        QObject::disconnect(connection);
    });
    QTimer::singleShot(0, [this, alive] {
        if (*alive) checkConnectivity();
    });
    return ConnectivityState{};
}

bool ConnectivityNotifier::checkConnectivity() {
    QStringList kinds;
    try {
        kinds = ConnectivitySource::instance().check();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error checking connectivity: ") + QString::fromUtf8(error.what()));
        return false;
    }
    report(kinds);
    return firstKind(kinds) != QLatin1String("none");
}

void ConnectivityNotifier::report(const QStringList& kinds) {
    heard_ = true;
    last_ = kinds;
    const QString kind = firstKind(kinds);
    const bool online = kind != QLatin1String("none");
    if (online != state().isOnline)
        debugPrint(QStringLiteral("Connectivity changed: ") +
                   (online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE")) + QStringLiteral(" (") +
                   kind + QLatin1Char(')'));
    setState(ConnectivityState{online});
}

}  // namespace hm
