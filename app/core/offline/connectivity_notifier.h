#pragma once

#include <QStringList>

#include "core/state/notifier_provider.h"

namespace hm {

struct ConnectivityState {
    bool isOnline = true;
    bool operator==(const ConnectivityState&) const = default;
};

// Whether the device has a connection, as the platform reports it. Starts online and asks the platform
// right after it is built.
class ConnectivityNotifier : public state::Notifier<ConnectivityState> {
public:
    ConnectivityState build(state::Ref& ref) override;
    // Asks the platform now; false (state unchanged) when the platform fails.
    bool checkConnectivity();

private:
    void report(const QStringList& kinds);
    QStringList last_;
    bool heard_ = false;
};

extern const state::NotifierProvider<ConnectivityNotifier> connectivityProvider;

}  // namespace hm
