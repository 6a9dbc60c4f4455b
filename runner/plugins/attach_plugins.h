#pragma once

#include <QStringList>
#include <vector>

namespace hm::runner {

class ChannelRegistryImpl;
class PluginRegistrar;

struct PluginEntry {
    const char* registrarName;
    void (*registerWith)(PluginRegistrar& registrar);  // null: the registrar is requested, nothing registered
};

// The platform plug-ins in their fixed registration order.
const std::vector<PluginEntry>& PlatformPlugins();

// Registers every platform plug-in, in order, with the engine's registry.
void AttachPlugins(ChannelRegistryImpl& registry);

}  // namespace hm::runner
