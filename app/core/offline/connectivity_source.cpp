#include "core/offline/connectivity_source.h"

#include <QNetworkInformation>
#include <stdexcept>

namespace hm {
namespace {

QStringList kindsOf(const QNetworkInformation& info) {
    const auto reachability = info.reachability();
    if (reachability == QNetworkInformation::Reachability::Disconnected) return {QStringLiteral("none")};
    switch (info.transportMedium()) {
        case QNetworkInformation::TransportMedium::Ethernet:
            return {QStringLiteral("ethernet")};
        case QNetworkInformation::TransportMedium::WiFi:
            return {QStringLiteral("wifi")};
        case QNetworkInformation::TransportMedium::Cellular:
            return {QStringLiteral("cellular")};
        case QNetworkInformation::TransportMedium::Bluetooth:
            return {QStringLiteral("bluetooth")};
        default:
            return {QStringLiteral("other")};
    }
}

class PlatformConnectivity final : public ConnectivitySource {
public:
    PlatformConnectivity() {
        if (!QNetworkInformation::instance())
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        if (auto* info = QNetworkInformation::instance()) {
            connect(info, &QNetworkInformation::reachabilityChanged, this,
                    [this, info] { emit changed(kindsOf(*info)); });
            connect(info, &QNetworkInformation::transportMediumChanged, this,
                    [this, info] { emit changed(kindsOf(*info)); });
        }
    }
    QStringList check() override {
        auto* info = QNetworkInformation::instance();
        if (!info) throw std::runtime_error("no network information backend");
        return kindsOf(*info);
    }
};

ConnectivitySource*& current() {
    static ConnectivitySource* source = nullptr;
    return source;
}

}  // namespace

ConnectivitySource& ConnectivitySource::instance() {
    if (!current()) {
        static PlatformConnectivity platform;
        current() = &platform;
    }
    return *current();
}

ConnectivitySource* ConnectivitySource::setInstance(ConnectivitySource* source) {
    ConnectivitySource* previous = current();
    current() = source;
    return previous;
}

}  // namespace hm
