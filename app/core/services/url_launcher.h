#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>
#include <functional>

namespace hm::host {
class ChannelRegistry;
}

namespace hm {

// Opening an address in another program (the system browser). Both answer false when the platform
// cannot; nothing pretends that a link was opened.
struct UrlLauncher {
    std::function<QCoro::Task<bool>(const QUrl&)> canLaunch;
    std::function<QCoro::Task<bool>(const QUrl&)> launch;

    // Through the runner's "url_launcher" plug-in (methods "canLaunch" and "launch" with {"url"}).
    static UrlLauncher fromChannels(host::ChannelRegistry& channels);
};

}  // namespace hm
