#include "plugins/plugin_registry.h"

namespace hm::runner {

void PluginRegistrar::registerChannel(std::unique_ptr<host::Channel> channel) { registry_.add(std::move(channel)); }

host::Channel* ChannelRegistryImpl::channel(const QString& name) const {
    for (const auto& channel : channels_) {
        if (channel->name() == name) return channel.get();
    }
    return nullptr;
}

QStringList ChannelRegistryImpl::channelNames() const {
    QStringList names;
    for (const auto& channel : channels_) names << channel->name();
    return names;
}

PluginRegistrar* ChannelRegistryImpl::registrar(const QString& name) {
    for (const auto& registrar : registrars_) {
        if (registrar->name() == name) return registrar.get();
    }
    registrars_.push_back(std::make_unique<PluginRegistrar>(name, *this));
    return registrars_.back().get();
}

QStringList ChannelRegistryImpl::requestedRegistrars() const {
    QStringList names;
    for (const auto& registrar : registrars_) names << registrar->name();
    return names;
}

void ChannelRegistryImpl::add(std::unique_ptr<host::Channel> channel) {
    if (!channel || this->channel(channel->name())) return;
    channels_.push_back(std::move(channel));
}

}  // namespace hm::runner
