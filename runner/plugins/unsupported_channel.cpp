#include "plugins/unsupported_channel.h"

namespace hm::runner {

void UnsupportedChannel::invoke(const QString& method, const QVariantMap&, host::PluginCallback done) {
    if (done) done(host::PluginReply::unsupported(name_, method));
}

}  // namespace hm::runner
