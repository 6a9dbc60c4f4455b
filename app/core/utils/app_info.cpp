#include "core/utils/app_info.h"

namespace hm {
namespace {

struct Facts {
    QString version;
    QString buildNumber;
    QVariantMap device;
};

Facts& facts() {
    static Facts f;
    return f;
}

}  // namespace

QCoro::Task<> AppInfo::load() {
    // The package facts are compiled in, so loading cannot fail on this platform.
    facts().version = QStringLiteral(HM_VERSION);
    facts().buildNumber = QStringLiteral(HM_BUILD_NUMBER);
    facts().device = QVariantMap{{QStringLiteral("os"), QStringLiteral("windows")}};
    co_return;
}

const QString& AppInfo::version() {
    return facts().version;
}

const QString& AppInfo::buildNumber() {
    return facts().buildNumber;
}

QString AppInfo::fullVersion() {
    if (facts().buildNumber.isEmpty()) return facts().version;
    return facts().version + QLatin1Char('+') + facts().buildNumber;
}

const QVariantMap& AppInfo::device() {
    return facts().device;
}

void AppInfo::resetForTesting() {
    facts() = Facts{};
}

}  // namespace hm
