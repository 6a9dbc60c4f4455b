#include "core/services/url_launcher.h"

#include "core/services/channel_call.h"

namespace hm {
namespace {

QCoro::Task<bool> askLauncher(host::ChannelRegistry* channels, QString method, QUrl url) {
    // A named argument map: GCC 12 miscompiles a braced list passed straight into a coroutine call.
    QVariantMap args;
    args.insert(QStringLiteral("url"), url.toString(QUrl::FullyEncoded));
    const host::PluginReply reply =
        co_await callChannel(*channels, QStringLiteral("url_launcher"), method, args);
    co_return reply.ok() && reply.value.toBool();
}

}  // namespace

UrlLauncher UrlLauncher::fromChannels(host::ChannelRegistry& channels) {
    host::ChannelRegistry* registry = &channels;
    return {[registry](const QUrl& url) { return askLauncher(registry, QStringLiteral("canLaunch"), url); },
            [registry](const QUrl& url) { return askLauncher(registry, QStringLiteral("launch"), url); }};
}

}  // namespace hm
