#include "core/storage/app_paths.h"

#include <QDir>
#include <QStandardPaths>

#include "core/storage/store_error.h"

namespace hm {

QString AppPaths::appSupportDir() {
    QString dir = qEnvironmentVariable("HM_APP_SUPPORT_DIR");
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty()) throw StoreError(QStringLiteral("No application-support folder is available"));
    if (!QDir().mkpath(dir)) {
        throw StoreError(QStringLiteral("The application-support folder cannot be created: %1").arg(dir));
    }
    return dir;
}

QString AppPaths::preferencesFile() { return appSupportDir() + QStringLiteral("/preferences.ini"); }

QString AppPaths::boxStoreFile() { return appSupportDir() + QStringLiteral("/boxes.sqlite"); }

}  // namespace hm
