#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace hm {

// Whether the embedded browser engine may be started in this run. "HM_WEBVIEW=off" turns it off (test
// runs and machines without a working GPU stack): the views then use their fallbacks. So does a run as
// root with the engine's sandbox on, which the engine would end with the whole program.
bool webViewAllowed();

// Opens a link from shown content in the system browser, only when it is a web address (http or https);
// anything else (file:, javascript:, custom schemes) is refused and logged. Answers whether it was handed on.
bool openWebLink(const QUrl& url);
// Tests replace the system browser.
void setWebLinkOpenerForTests(std::function<bool(const QUrl&)> opener);

}  // namespace hm
