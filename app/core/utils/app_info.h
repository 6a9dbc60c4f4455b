#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

namespace hm {

// The installed program's version and the device facts that support tickets carry. Empty until `load`.
class AppInfo {
public:
    static QCoro::Task<> load();

    static const QString& version();
    static const QString& buildNumber();
    // "1.4.0+312", or the version alone without a build number.
    static QString fullVersion();
    static const QVariantMap& device();

    // The empty state before `load`; for tests.
    static void resetForTesting();
};

}  // namespace hm
