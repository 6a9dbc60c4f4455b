#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <chrono>
#include <memory>

#include "core/errors/app_exception.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/settings/profile_picture_button.h"
#include "presentation/features/settings/settings_profile_header.h"
#include "settings_test_users.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The header inside a window with a message area; the upload waits until the test releases it, so the
// state in the middle of a change can be looked at.
struct HeaderHarness {
    QWidget window;
    SnackBarHost* host = nullptr;
    AuthUser user = test::settingsUser(test::settingsCompany("owner"));
    std::optional<QByteArray> picked = test::encodedImage("PNG", Qt::darkMagenta);
    int picks = 0;
    QStringList uploads;
    QStringList saved;
    bool holdUpload = false;
    bool released = false;
    std::optional<QString> uploadFailure;
    std::optional<QString> refusal;

    HeaderHarness() {
        window.resize(700, 300);
        host = SnackBarHost::install(&window);
        window.show();
    }

    SettingsProfileHeader::Hooks hooks() {
        SettingsProfileHeader::Hooks hooks;
        hooks.photo.pick = [this](QObject*) -> QCoro::Task<std::optional<QByteArray>> {
            ++picks;
            co_return std::optional<QByteArray>(picked);
        };
        hooks.photo.uploadImage = [this](QString name, QString) -> QCoro::Task<QString> {
            uploads << name;
            while (holdUpload && !released) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            if (uploadFailure) throw AppException(*uploadFailure);
            co_return QStringLiteral("https://files.example.com/new.jpg");
        };
        hooks.updateProfile = [this](QString name, QString email, std::optional<QString> phone,
                                     std::optional<QString> avatar) -> QCoro::Task<void> {
            saved << name + "|" + email + "|" + phone.value_or("<none>") + "|" + avatar.value_or("<none>");
            if (refusal) throw AppException(*refusal);
            user.avatar = avatar;
            co_return;
        };
        hooks.user = [this] { return std::optional<AuthUser>(user); };
        return hooks;
    }

    QString message() const { return host->current() ? host->current()->text : QString(); }
};

TEST(SettingsProfileHeaderTest, ThePictureChangeOutcomes) {
    const struct {
        const char* name;
        bool cancelled;
        std::optional<QString> uploadFailure, refusal;
        int uploads, saves;
        QString message;
    } cases[] = {
        {"cancelled pick", true, {}, {}, 0, 0, ""},
        {"stored and saved", false, {}, {}, 1, 1, "Profile updated successfully!"},
        {"upload fails",
         false,
         QStringLiteral("storage is full"),
         {},
         1,
         0,
         "Error updating photo: storage is full"},
        {"profile refused",
         false,
         {},
         QStringLiteral("The avatar must be an image."),
         1,
         1,
         "The avatar must be an image."},
        {"refused without a text", false, {}, QString(), 1, 1, "Failed to update profile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderHarness harness;
        if (c.cancelled) harness.picked.reset();
        harness.uploadFailure = c.uploadFailure;
        harness.refusal = c.refusal;
        auto* header = new SettingsProfileHeader(harness.user, harness.hooks(), &harness.window);
        QCoro::waitFor(header->changeProfilePhoto());
        EXPECT_EQ(harness.uploads.size(), c.uploads);
        EXPECT_EQ(harness.saved.size(), c.saves);
        EXPECT_EQ(harness.message(), c.message);
        EXPECT_FALSE(header->uploading());
        EXPECT_FALSE(header->picture()->busy());
        EXPECT_FALSE(header->picture()->showsPicked());
        if (c.saves == 1 && !c.refusal) {
            EXPECT_EQ(harness.saved[0],
                      "Rita Alves|rita@example.com|<none>|https://files.example.com/new.jpg");
        }
    }
}

TEST(SettingsProfileHeaderTest, OneChangeAtATimeAndNothingAfterTheHubCloses) {
    HeaderHarness harness;
    harness.holdUpload = true;
    QPointer<SettingsProfileHeader> header =
        new SettingsProfileHeader(harness.user, harness.hooks(), &harness.window);
    auto first = header->changeProfilePhoto();
    ASSERT_TRUE(test::waitUntil([&] { return header->uploading(); }));
    EXPECT_TRUE(header->picture()->busy());
    EXPECT_TRUE(header->picture()->showsPicked());
    EXPECT_FALSE(header->picture()->isEnabled());
    if (qEnvironmentVariableIsSet("HM_SETTINGS_SHOTS")) {
        header->resize(600, 110);
        test::grabToPng(header, "/tmp/settings_header_uploading.png");
    }
    QCoro::waitFor(header->changeProfilePhoto());  // a second tap while uploading does nothing
    EXPECT_EQ(harness.picks, 1);

    delete header.data();  // the user leaves the hub mid-upload
    harness.released = true;
    QCoro::waitFor(std::move(first));
    EXPECT_TRUE(harness.saved.isEmpty());
    EXPECT_EQ(harness.message(), "");
}

TEST(SettingsProfileHeaderTest, AccountTypeChip) {
    EXPECT_EQ(SettingsProfileHeader::userTypeLabel(UserType::professional), "Professional");
    EXPECT_EQ(SettingsProfileHeader::userTypeLabel(UserType::homeowner), "Homeowner");
    EXPECT_EQ(SettingsProfileHeader::userTypeLabel(UserType::fabricator), "Contractor");
}

}  // namespace
}  // namespace hm
