#include "plugins/attach_plugins.h"

#include <vector>

#include "plugins/geolocation_channel.h"
#include "plugins/plugin_registry.h"
#include "plugins/unsupported_channel.h"

namespace hm::runner {
namespace {

// Plug-ins whose Qt-backed service has not been written yet register a channel that answers
// "unsupported", so a caller gets a clear failure instead of silence.
template <const char* Name>
void registerUnsupported(PluginRegistrar& registrar) {
    registrar.registerChannel(std::make_unique<UnsupportedChannel>(QString::fromLatin1(Name)));
}

void registerGeolocation(PluginRegistrar& registrar) {
    registrar.registerChannel(std::make_unique<GeolocationChannel>());
}

constexpr char kDeepLinks[] = "deep_links";
constexpr char kAudioPlayback[] = "audio_playback";
constexpr char kConnectivity[] = "connectivity";
constexpr char kDropTarget[] = "drop_target";
constexpr char kFileSelector[] = "file_selector";
constexpr char kPushMessagingCore[] = "push_messaging_core";
constexpr char kSecureStorage[] = "secure_storage";
constexpr char kTimezone[] = "timezone";
constexpr char kGeolocation[] = "geolocation";
constexpr char kPermissions[] = "permissions";
constexpr char kPrinting[] = "printing";
constexpr char kAudioRecording[] = "audio_recording";
constexpr char kShare[] = "share";
constexpr char kUrlLauncher[] = "url_launcher";
constexpr char kWebView[] = "web_view";

}  // namespace

const std::vector<PluginEntry>& PlatformPlugins() {
    static const std::vector<PluginEntry> plugins = {
        {kDeepLinks, registerUnsupported<kDeepLinks>},
        {kAudioPlayback, registerUnsupported<kAudioPlayback>},
        {kConnectivity, registerUnsupported<kConnectivity>},
        {kDropTarget, registerUnsupported<kDropTarget>},
        {kFileSelector, registerUnsupported<kFileSelector>},
        {kPushMessagingCore, registerUnsupported<kPushMessagingCore>},
        {kSecureStorage, registerUnsupported<kSecureStorage>},
        {kTimezone, registerUnsupported<kTimezone>},
        {kGeolocation, registerGeolocation},
        {kPermissions, registerUnsupported<kPermissions>},
        {kPrinting, registerUnsupported<kPrinting>},
        {kAudioRecording, registerUnsupported<kAudioRecording>},
        // The crash-report client lives entirely in the application library.
        {"crash_reporting", nullptr},
        {kShare, registerUnsupported<kShare>},
        {kUrlLauncher, registerUnsupported<kUrlLauncher>},
        {kWebView, registerUnsupported<kWebView>},
    };
    return plugins;
}

void AttachPlugins(ChannelRegistryImpl& registry) {
    for (const PluginEntry& plugin : PlatformPlugins()) {
        PluginRegistrar* registrar = registry.registrar(QString::fromLatin1(plugin.registrarName));
        if (plugin.registerWith) plugin.registerWith(*registrar);
    }
}

}  // namespace hm::runner
