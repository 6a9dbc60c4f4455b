#include "presentation/common/web/web_view_support.h"

#include <QDesktopServices>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/log/debug_console.h"
#include "data/models/web_link.h"

namespace hm {

namespace {
std::function<bool(const QUrl&)>& testOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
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
    return true;
}

bool openWebLink(const QUrl& url) {
    const auto link = webLinkOrNone(url.toString());
    if (!link) {
        debugPrint(QStringLiteral("Refused to open a link that is not a web address: ") + url.scheme() +
                   QStringLiteral(":"));
        return false;
    }
    const QUrl target(*link);
    if (testOpener()) return testOpener()(target);
    return QDesktopServices::openUrl(target);
}

void setWebLinkOpenerForTests(std::function<bool(const QUrl&)> opener) {
    testOpener() = std::move(opener);
}

}  // namespace hm
