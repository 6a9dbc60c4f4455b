#pragma once

#include "hm_host_api.h"

namespace hm::runner {

// A platform channel with nothing behind it on this platform: every call answers "unsupported".
class UnsupportedChannel : public host::Channel {
public:
    explicit UnsupportedChannel(QString name) : name_(std::move(name)) {}
    QString name() const override { return name_; }
    void invoke(const QString& method, const QVariantMap& args, host::PluginCallback done) override;
    int subscribe(host::PluginEventHandler) override { return 0; }
    void unsubscribe(int) override {}

private:
    QString name_;
};

}  // namespace hm::runner
