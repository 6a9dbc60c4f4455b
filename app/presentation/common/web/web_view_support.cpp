#include "presentation/common/web/web_view_support.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include "core/log/debug_console.h"
#include "core/utils/contact_links.h"

namespace hm {
namespace {

// The engine ends the whole program when its helper process is missing, so it is looked for first, where
// the engine itself would look.
bool webEngineHelperPresent() {
    QString path = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (path.isEmpty()) {
#ifdef Q_OS_WIN
        const QString name = QStringLiteral("QtWebEngineProcess.exe");
        if (QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name)) return true;
#else
        const QString name = QStringLiteral("QtWebEngineProcess");
#endif
        path = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + name;
    }
    if (QFileInfo(path).isExecutable()) return true;
    static bool told = false;
    if (!told) {
        told = true;
        debugPrint(QStringLiteral("🌐 [WebView] the embedded browser's helper process is missing (") + path +
                   QStringLiteral("); pages show their plain rendering"));
    }
    return false;
}

}  // namespace

bool webViewAllowed() {
    if (qEnvironmentVariable("HM_WEBVIEW").compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return false;
#ifdef Q_OS_UNIX
    // The engine refuses to run as root inside its sandbox and ends the whole process. We never turn the
    // sandbox off ourselves: only when the person running the program did so is the engine started.
    if (::geteuid() == 0 && qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") != QLatin1String("1") &&
        !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return false;
#endif
    return webEngineHelperPresent();
}

void openWebLink(const QUrl& url) {
    contact_links::launchWebUri(url);
}

}  // namespace hm
