#include <gtest/gtest.h>

#include <QTimer>
#include <map>

#include "core/services/channel_image_picker.h"
#include "core/services/url_launcher.h"
#include "hm_host_api.h"
#include "service_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

// A runner plug-in that answers every call with a fixed reply on a later turn of the event loop.
class ScriptedChannel : public host::Channel {
public:
    ScriptedChannel(QString name, host::PluginReply reply)
        : name_(std::move(name)), reply_(std::move(reply)) {}
    QString name() const override { return name_; }
    void invoke(const QString& method, const QVariantMap& args, host::PluginCallback done) override {
        calls << method;
        lastArgs = args;
        QTimer::singleShot(0, [reply = reply_, done] { done(reply); });
    }
    int subscribe(host::PluginEventHandler) override { return 0; }
    void unsubscribe(int) override {}

    QStringList calls;
    QVariantMap lastArgs;

private:
    QString name_;
    host::PluginReply reply_;
};

class ScriptedRegistry : public host::ChannelRegistry {
public:
    host::Channel* channel(const QString& name) const override {
        const auto it = channels.find(name);
        return it == channels.end() ? nullptr : it->second.get();
    }
    QStringList channelNames() const override { return {}; }
    std::map<QString, std::unique_ptr<ScriptedChannel>> channels;
};

TEST(ChannelServicesTest, UnsupportedPlugInsFailClearly) {
    ScriptedRegistry registry;
    registry.channels["file_selector"] = std::make_unique<ScriptedChannel>(
        "file_selector", host::PluginReply::unsupported("file_selector", "openFiles"));
    ChannelImagePicker picker(registry);
    EXPECT_EQ(test::runTask(picker.pickImage(ImageSource::gallery, 1, 1, 1)).error,
              std::optional<std::string>("file_selector.openFiles is not supported on this platform"));

    // No URL launcher registered at all: nothing can be opened, and nothing pretends it was.
    const UrlLauncher launcher = UrlLauncher::fromChannels(registry);
    EXPECT_EQ(test::runTask(launcher.canLaunch(QUrl("https://example.com"))).value,
              std::optional<bool>(false));
}

TEST(ChannelServicesTest, PickedPathsAndLaunchAnswersComeThrough) {
    ScriptedRegistry registry;
    registry.channels["file_selector"] = std::make_unique<ScriptedChannel>(
        "file_selector", host::PluginReply::success(QStringList{"C:\\x\\a.png", "C:\\x\\b.png"}));
    registry.channels["url_launcher"] =
        std::make_unique<ScriptedChannel>("url_launcher", host::PluginReply::success(true));
    ChannelImagePicker picker(registry);
    const auto files = *test::runTask(picker.pickMultiImage(1, 1, 1, 5)).value;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].name(), "b.png");
    EXPECT_EQ(registry.channels["file_selector"]->lastArgs.value("multiple").toBool(), true);

    const UrlLauncher launcher = UrlLauncher::fromChannels(registry);
    EXPECT_EQ(test::runTask(launcher.launch(QUrl("https://example.com/a b"))).value,
              std::optional<bool>(true));
    EXPECT_EQ(registry.channels["url_launcher"]->lastArgs.value("url").toString(),
              "https://example.com/a%20b");
}

}  // namespace
}  // namespace hm
