#include <gtest/gtest.h>

#include <QCoro/QCoroSignal>
#include <QTemporaryDir>
#include <deque>

#include "core/services/image_picker_service.h"
#include "service_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

// A platform picker that answers from a script; a single pick can be held open until released.
class ScriptedPicker : public QObject, public PlatformImagePicker {
    Q_OBJECT

public:
    struct Call {
        std::optional<int> maxWidth, maxHeight, quality;
        int limit = 0;
    };
    using Step = std::function<std::optional<PlatformFile>()>;

    QCoro::Task<std::optional<PlatformFile>> pickImage(ImageSource, std::optional<int> w,
                                                       std::optional<int> h, std::optional<int> q) override {
        calls.push_back({w, h, q, 1});
        if (holdOpen) co_await qCoro(this, &ScriptedPicker::released);
        Step step = steps.empty() ? Step([] { return std::optional<PlatformFile>(); }) : steps.front();
        if (!steps.empty()) steps.pop_front();
        co_return step();
    }
    QCoro::Task<std::vector<PlatformFile>> pickMultiImage(int w, int h, int q, int limit) override {
        calls.push_back({w, h, q, limit});
        if (multiError) throw PlatformImageError("already_active", "busy");
        co_return multi;
    }

    std::deque<Step> steps;
    std::vector<PlatformFile> multi;
    bool multiError = false;
    bool holdOpen = false;
    std::vector<Call> calls;

signals:
    void released();
};

ScriptedPicker::Step failWith(const char* code, const char* message = "platform failure") {
    return [code, message]() -> std::optional<PlatformFile> { throw PlatformImageError(code, message); };
}
ScriptedPicker::Step fileWith(const QString& path, QByteArray bytes) {
    return [path, bytes] { return std::optional<PlatformFile>(PlatformFile{path, bytes}); };
}

class ImagePickerServiceTest : public ::testing::Test {
protected:
    void TearDown() override { ImagePickerService::accessDeniedNotice() = nullptr; }

    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    ImagePickerService service{picker};
    QObject screen;
};

TEST_F(ImagePickerServiceTest, OnePickWithLimitsAndTheFileName) {
    picker->steps.push_back(fileWith("C:\\Users\\ana\\Pictures\\roof.jpg", "jpeg-bytes"));
    const auto image = *test::runTask(service.pickImageAsBytes(&screen)).value;
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(*image, (PickedImage{"jpeg-bytes", "roof.jpg"}));
    EXPECT_EQ(picker->calls.front().maxWidth, 2048);
    EXPECT_EQ(picker->calls.front().quality, 85);
    EXPECT_FALSE(ImagePickerService::isPickInProgress());
}

TEST_F(ImagePickerServiceTest, ASecondPickWhileOneIsOpenIsDropped) {
    picker->holdOpen = true;
    picker->steps.push_back(fileWith("/tmp/a.png", "a"));
    auto first = service.pickImageAsBytes(&screen);
    ImagePickerService other(picker);
    EXPECT_EQ(*test::runTask(other.pickImageAsBytes(&screen)).value, std::nullopt);
    EXPECT_EQ(picker->calls.size(), 1u);
    picker->holdOpen = false;
    emit picker->released();
    const auto image = QCoro::waitFor(std::move(first));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->name, "/tmp/a.png");  // no back-slash: the whole path
}

TEST_F(ImagePickerServiceTest, ConversionFailuresFallBackTwiceThenGiveNothing) {
    picker->steps = {failWith("invalid_image"), failWith("other"), failWith("x")};
    test::ConsoleLines console;
    EXPECT_EQ(*test::runTask(service.pickImageAsBytes(&screen)).value, std::nullopt);
    ASSERT_EQ(picker->calls.size(), 3u);
    EXPECT_EQ(picker->calls[1].quality, std::nullopt);
    EXPECT_EQ(picker->calls[1].maxWidth, 2048);
    EXPECT_EQ(picker->calls[2].maxWidth, std::nullopt);
    EXPECT_TRUE(console.contains("Final attempt failed: "));

    picker->calls.clear();
    picker->steps = {failWith("x", "cannot decode public.jpeg"), fileWith("/p/b.jpg", "b")};
    EXPECT_EQ((*test::runTask(service.pickImageAsBytes(&screen)).value)->bytes, "b");
    EXPECT_FALSE(ImagePickerService::isPickInProgress());
}

TEST_F(ImagePickerServiceTest, DeniedAccessShowsTheNoticeOnlyWithALiveScreen) {
    int notices = 0;
    ImagePickerService::accessDeniedNotice() = [&](QObject*) { ++notices; };
    picker->steps = {failWith("photo_access_denied")};
    EXPECT_EQ(*test::runTask(service.pickImageAsBytes(&screen)).value, std::nullopt);
    EXPECT_EQ(notices, 1);

    picker->steps = {failWith("photo_access_denied")};
    EXPECT_TRUE(test::runTask(service.pickImageAsBytes(nullptr)).error.has_value());
    picker->steps = {failWith("multiple_request")};
    EXPECT_EQ(*test::runTask(service.pickImageAsBytes(nullptr)).value, std::nullopt);
    picker->steps = {failWith("io_error")};
    EXPECT_TRUE(test::runTask(service.pickImageAsBytes(&screen)).error.has_value());
    EXPECT_FALSE(ImagePickerService::isPickInProgress());
}

TEST_F(ImagePickerServiceTest, SeveralImagesAreCappedAndUnreadableOnesSkipped) {
    QTemporaryDir dir;
    picker->multi = {{"C:\\a.png", QByteArray("a")},
                     {dir.filePath("missing.png"), std::nullopt},
                     {"C:\\c.png", QByteArray("c")},
                     {"C:\\d.png", QByteArray("d")}};
    const auto images = *test::runTask(service.pickMultipleImages(3)).value;
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].name, "a.png");
    EXPECT_EQ(images[1].name, "c.png");
    EXPECT_EQ(picker->calls.back().limit, 3);

    picker->steps = {fileWith("C:\\one.png", "1")};
    EXPECT_EQ(test::runTask(service.pickMultipleImages(1)).value->size(), 1u);
    picker->steps = {fileWith("C:\\one.png", "1")};
    EXPECT_EQ(test::runTask(service.pickMultipleImages(0)).value->size(), 0u);
    EXPECT_EQ(picker->calls.back().limit, 1);  // a single-image dialog

    picker->multiError = true;
    EXPECT_EQ(test::runTask(service.pickMultipleImages(5)).value->size(), 0u);
    EXPECT_EQ(test::runTask(service.pickImagesWithSource(nullptr)).value->size(), 0u);
}

TEST_F(ImagePickerServiceTest, CancellingTheCropKeepsTheOriginal) {
    ImagePickerService::cropPage() = [](QObject*, QByteArray) -> QCoro::Task<std::optional<QByteArray>> {
        co_return std::nullopt;
    };
    picker->steps = {fileWith("C:\\me.png", "original")};
    EXPECT_EQ(*test::runTask(service.pickAndCropProfileImage(&screen)).value, QByteArray("original"));
    EXPECT_EQ(picker->calls.back().maxWidth, 1024);
    EXPECT_EQ(picker->calls.back().quality, 90);
    ImagePickerService::cropPage() = [](QObject*, QByteArray) -> QCoro::Task<std::optional<QByteArray>> {
        co_return QByteArray("cropped");
    };
    picker->steps = {fileWith("C:\\me.png", "original")};
    EXPECT_EQ(*test::runTask(service.pickAndCropProfileImage(&screen)).value, QByteArray("cropped"));
    ImagePickerService::cropPage() = nullptr;
}

}  // namespace
}  // namespace hm

#include "image_picker_service_test.moc"
