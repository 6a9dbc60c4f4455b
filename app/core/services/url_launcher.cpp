#include "core/services/url_launcher.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <memory>

#include "hm_host_api.h"

namespace hm {
namespace {

// Relays a plug-in's completion callback as a signal the coroutine can wait for.
class ReplyRelay : public QObject {
    Q_OBJECT
public:
    bool value = false;
    bool finished = false;
signals:
    void done();
};

QCoro::Task<bool> invokeChannel(host::ChannelRegistry* channels, QString method, QUrl url) {
    host::Channel* channel = channels->channel(QStringLiteral("url_launcher"));
    if (!channel) co_return false;
    auto relay = std::make_shared<ReplyRelay>();
    channel->invoke(method, {{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}},
                    [relay](const host::PluginReply& reply) {
                        relay->value = reply.ok() && reply.value.toBool();
                        relay->finished = true;
                        emit relay->done();
                    });
    if (!relay->finished) co_await qCoro(relay.get(), &ReplyRelay::done);
    co_return relay->value;
}

}  // namespace

UrlLauncher UrlLauncher::fromChannels(host::ChannelRegistry& channels) {
    host::ChannelRegistry* registry = &channels;
    return {[registry](const QUrl& url) { return invokeChannel(registry, QStringLiteral("canLaunch"), url); },
            [registry](const QUrl& url) { return invokeChannel(registry, QStringLiteral("launch"), url); }};
}

}  // namespace hm

#include "url_launcher.moc"
