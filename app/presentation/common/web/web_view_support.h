#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace hm {

// Whether the embedded browser engine may be started in this run. "HM_WEBVIEW=off" turns it off (test
// runs and machines without a working GPU stack): the views then use their fallbacks. So does a run as
// root with the engine's sandbox on, which the engine would end with the whole program.
bool webViewAllowed();

// Opens a link clicked in shown content in the system browser through the app's URL launcher, only when it
// is a web address (http or https); anything else (file:, javascript:, custom schemes) is refused and logged.
void openWebLink(const QUrl& url);

}  // namespace hm
