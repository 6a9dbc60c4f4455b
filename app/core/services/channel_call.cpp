#include "core/services/channel_call.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <memory>

namespace hm {
namespace {

// Relays a plug-in's completion callback as a signal the coroutine can wait for; it may come at once or
// on a later turn of the event loop.
class ReplyRelay : public QObject {
    Q_OBJECT
public:
    host::PluginReply reply;
    bool finished = false;
signals:
    void done();
};

}  // namespace

QCoro::Task<host::PluginReply> callChannel(host::ChannelRegistry& channels, QString channel, QString method,
                                           QVariantMap args) {
    host::Channel* target = channels.channel(channel);
    if (!target) co_return host::PluginReply::unsupported(channel, method);
    auto relay = std::make_shared<ReplyRelay>();
    target->invoke(method, args, [relay](const host::PluginReply& reply) {
        relay->reply = reply;
        relay->finished = true;
        emit relay->done();
    });
    if (!relay->finished) co_await qCoro(relay.get(), &ReplyRelay::done);
    co_return relay->reply;
}

}  // namespace hm

#include "channel_call.moc"
