#pragma once

#include <memory>
#include <vector>

#include "hm_host_api.h"

namespace hm::runner {

class ChannelRegistryImpl;

// What a plug-in's registration entry receives: a place to register its channel under its own name.
class PluginRegistrar {
public:
    PluginRegistrar(QString name, ChannelRegistryImpl& registry) : name_(std::move(name)), registry_(registry) {}
    const QString& name() const { return name_; }
    void registerChannel(std::unique_ptr<host::Channel> channel);

private:
    QString name_;
    ChannelRegistryImpl& registry_;
};

class ChannelRegistryImpl : public host::ChannelRegistry {
public:
    host::Channel* channel(const QString& name) const override;
    QStringList channelNames() const override;

    // One registrar per name, owned by the registry; asking twice gives the same one.
    PluginRegistrar* registrar(const QString& name);
    QStringList requestedRegistrars() const;

    void add(std::unique_ptr<host::Channel> channel);

private:
    std::vector<std::unique_ptr<host::Channel>> channels_;
    std::vector<std::unique_ptr<PluginRegistrar>> registrars_;
};

}  // namespace hm::runner
