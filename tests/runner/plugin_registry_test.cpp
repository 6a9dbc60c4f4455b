#include <gtest/gtest.h>

#include "plugins/attach_plugins.h"
#include "plugins/plugin_registry.h"
#include "window/window_geometry.h"

namespace hm::runner {
namespace {

TEST(AttachPlugins, RequestsEveryRegistrarInTheFixedOrder) {
    ChannelRegistryImpl registry;
    AttachPlugins(registry);
    EXPECT_EQ(registry.requestedRegistrars(),
              (QStringList{"deep_links", "audio_playback", "connectivity", "drop_target", "file_selector",
                           "push_messaging_core", "secure_storage", "timezone", "geolocation", "permissions",
                           "printing", "audio_recording", "crash_reporting", "share", "url_launcher", "web_view"}));
    EXPECT_EQ(registry.channel("crash_reporting"), nullptr) << "its registrar is requested, nothing registered";
}

TEST(AttachPlugins, AChannelWithoutServiceAnswersUnsupported) {
    ChannelRegistryImpl registry;
    AttachPlugins(registry);
    host::PluginReply reply;
    registry.channel("share")->invoke("shareFiles", {}, [&](const host::PluginReply& r) { reply = r; });
    EXPECT_EQ(reply.status, host::PluginReply::Status::Unsupported);
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.error, "share.shareFiles is not supported on this platform");
}

TEST(ScaleWindowRect, TruncatesEachProductTowardZero) {
    struct Case {
        double scale;
        QRect expected;
    };
    for (const Case& c : {Case{1.0, {10, 10, 1280, 720}}, Case{1.25, {12, 12, 1600, 900}},
                          Case{1.5, {15, 15, 1920, 1080}}, Case{1.75, {17, 17, 2240, 1260}}}) {
        EXPECT_EQ(ScaleWindowRect({10, 10}, {1280, 720}, c.scale), c.expected) << c.scale;
    }
}

}  // namespace
}  // namespace hm::runner
