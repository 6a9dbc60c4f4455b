#include "presentation/common/web/web_view_support.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/utils/contact_links.h"

namespace hm {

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

void openWebLink(const QUrl& url) {
    contact_links::launchWebUri(url);
}

}  // namespace hm
