// The small interface between the runner (hollowmere_app) and the application library (data/app.so).
// Both sides are built by the same compiler against the same Qt, so plain abstract classes cross the
// boundary; nothing here is implemented in the header, and neither side links the other.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace hm::host {

// Answer of a platform plug-in. Unsupported means the platform has no such facility: callers must treat
// it as a failure with a clear message, never as success.
struct PluginReply {
    enum class Status { Ok, Error, Unsupported };
    Status status = Status::Unsupported;
    QVariant value;
    QString error;

    bool ok() const { return status == Status::Ok; }
    static PluginReply success(QVariant v = {}) { return {Status::Ok, std::move(v), {}}; }
    static PluginReply failure(QString message) { return {Status::Error, {}, std::move(message)}; }
    static PluginReply unsupported(const QString& channel, const QString& method) {
        return {Status::Unsupported, {}, QStringLiteral("%1.%2 is not supported on this platform").arg(channel, method)};
    }
};

using PluginCallback = std::function<void(const PluginReply&)>;
using PluginEventHandler = std::function<void(const QString& event, const QVariant& payload)>;

// One named platform channel (secure storage, URL launcher, ...). Calls complete through the callback,
// possibly later on the UI thread's event loop. Events (an incoming link, a connectivity change) reach
// every subscriber.
class Channel {
public:
    virtual ~Channel() = default;
    virtual QString name() const = 0;
    virtual void invoke(const QString& method, const QVariantMap& args, PluginCallback done) = 0;
    virtual int subscribe(PluginEventHandler handler) = 0;
    virtual void unsubscribe(int subscription) = 0;
};

// The channel registry: every plug-in the runner registered, reached by its registrar name.
class ChannelRegistry {
public:
    virtual ~ChannelRegistry() = default;
    virtual Channel* channel(const QString& name) const = 0;  // null when nothing registered that name
    virtual QStringList channelNames() const = 0;            // in registration order
};

// What the runner hands to the application's entry point.
class Host {
public:
    virtual ~Host() = default;
    virtual QWidget* contentSlot() = 0;              // the view that fills the window; the app puts its root in it
    virtual ChannelRegistry& channels() = 0;
    virtual void notifyFirstFrame() = 0;             // the app has drawn its first frame: the window may show
    virtual QStringList entryArguments() const = 0;  // the runner's command-line arguments, program path excluded
    virtual QString projectFolder() const = 0;       // absolute path of the "data" folder
};

}  // namespace hm::host

// The application library's C entry point. Returns 0 when start-up was scheduled.
extern "C" {
using HmAppEntryFn = int (*)(hm::host::Host* host);
}
#define HM_APP_ENTRY_SYMBOL "hm_app_entry"
