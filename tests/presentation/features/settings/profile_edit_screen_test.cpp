#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include "core/errors/app_exception.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/settings/profile_edit_screen.h"
#include "presentation/features/settings/profile_picture_button.h"
#include "settings_test_users.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct ProfileHarness {
    AuthUser user = test::settingsUser(test::settingsCompany("owner"));
    QStringList sent;
    std::optional<QString> refuseWith;
    int closed = 0;
    std::optional<QByteArray> picked;
    bool uploadFails = false;
    QStringList uploads;
    QString tempPath;

    ProfileEditScreen::Hooks hooks() {
        ProfileEditScreen::Hooks hooks;
        hooks.user = [this] { return std::optional<AuthUser>(user); };
        hooks.updateProfile = [this](QString name, QString email, std::optional<QString> phone,
                                     std::optional<QString> avatar) -> QCoro::Task<void> {
            sent << name + "|" + email + "|" + phone.value_or("<none>") + "|" + avatar.value_or("<none>");
            if (refuseWith) throw AppException(*refuseWith);
            co_return;
        };
        hooks.photo.pick = [this](QObject*) -> QCoro::Task<std::optional<QByteArray>> {
            co_return std::optional<QByteArray>(picked);
        };
        hooks.photo.uploadImage = [this](QString name, QString path) -> QCoro::Task<QString> {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            uploads << name + "|" + QFileInfo(path).fileName() + "|" +
                           QString::fromLatin1(file.readAll().toHex());
            tempPath = path;
            if (uploadFails) throw AppException(QStringLiteral("storage is full"));
            co_return QStringLiteral("https://files.example.com/") + name;
        };
        hooks.close = [this] { ++closed; };
        return hooks;
    }
};

TEST(ProfileEditTest, SaveSendsTheFieldsAsTypedAndNoPhoneWhenEmpty) {
    ProfileHarness harness;
    harness.user.phone = QStringLiteral("+5511999990000");
    ProfileEditScreen screen(harness.hooks());
    EXPECT_EQ(screen.nameField()->text(), "Rita Alves");
    screen.nameField()->setText("   ");  // only an empty name is refused
    screen.setPhone(QString());
    QCoro::waitFor(screen.save());
    EXPECT_EQ(harness.sent, QStringList({"   |rita@example.com|<none>|<none>"}));
    EXPECT_TRUE(harness.uploads.isEmpty());
    EXPECT_EQ(harness.closed, 1);
}

TEST(ProfileEditTest, InvalidFieldsBlockTheSaveAndARefusalKeepsTheScreenOpen) {
    ProfileHarness harness;
    ProfileEditScreen screen(harness.hooks());
    const struct {
        const char *name, *email;
    } blocked[] = {{"", "rita@example.com"}, {"Rita", ""}, {"Rita", "not-an-address"}};
    for (const auto& c : blocked) {
        screen.nameField()->setText(c.name);
        screen.emailField()->setText(c.email);
        QCoro::waitFor(screen.save());
    }
    EXPECT_TRUE(harness.sent.isEmpty());

    harness.refuseWith = QStringLiteral("The email has already been taken.");
    screen.nameField()->setText("Rita");
    screen.emailField()->setText("taken@example.com");
    QCoro::waitFor(screen.save());
    EXPECT_EQ(harness.sent.size(), 1);
    EXPECT_EQ(harness.closed, 0);
    EXPECT_FALSE(screen.saving());
    EXPECT_EQ(screen.emailField()->text(), "taken@example.com");
}

TEST(ProfileEditTest, PendingDeletionShowsTheDayThirtyDaysAfterTheRequest) {
    const QDateTime requested(QDate(2026, 3, 8), QTime(10, 0));
    EXPECT_EQ(ProfileEditScreen::deletionDate(DateTime::fromQDateTime(requested)), "07/04/2026");

    ProfileHarness harness;
    harness.user.deletionRequestedAt = DateTime::fromQDateTime(requested);
    ProfileEditScreen screen(harness.hooks());
    EXPECT_TRUE(test::findByName(&screen, "ProfileCancelDeletion"));
    EXPECT_FALSE(test::findByName(&screen, "ProfileRequestDeletion"));
    EXPECT_TRUE(
        test::visibleText(test::findByName(&screen, "ProfileDeletionPending")).contains("07/04/2026"));
}

TEST(ProfileEditTest, APickedPictureIsStoredOnSaveAndItsAddressSentWithTheProfile) {
    ProfileHarness harness;
    harness.picked = test::encodedImage("JPG", Qt::darkCyan);
    ProfileEditScreen screen(harness.hooks());
    QCoro::waitFor(screen.pickImage());
    EXPECT_TRUE(screen.hasNewPicture());
    EXPECT_TRUE(screen.picture()->showsPicked());
    EXPECT_TRUE(harness.uploads.isEmpty());  // nothing leaves the machine before Save
    if (qEnvironmentVariableIsSet("HM_SETTINGS_SHOTS")) {
        screen.resize(800, 1000);
        screen.show();
        test::waitUntil([] { return false; }, 200);
        test::grabToPng(&screen, "/tmp/settings_profile_picked.png");
    }

    QCoro::waitFor(screen.save());
    const QString id = harness.user.id;
    ASSERT_EQ(harness.uploads.size(), 1);
    EXPECT_EQ(harness.uploads[0],
              id + ".jpg|profile_" + id + ".jpg|" + QString::fromLatin1(harness.picked->toHex()));
    EXPECT_FALSE(QFile::exists(harness.tempPath));
    EXPECT_EQ(harness.sent,
              QStringList({"Rita Alves|rita@example.com|<none>|https://files.example.com/" + id + ".jpg"}));
    EXPECT_EQ(harness.closed, 1);
}

TEST(ProfileEditTest, AFailedUploadSendsNothingKeepsTheScreenAndLeavesNoTemporaryCopy) {
    ProfileHarness harness;
    harness.picked = test::encodedImage("JPG", Qt::darkCyan);
    harness.uploadFails = true;
    ProfileEditScreen screen(harness.hooks());
    QCoro::waitFor(screen.pickImage());
    QCoro::waitFor(screen.save());
    EXPECT_EQ(harness.uploads.size(), 1);
    EXPECT_TRUE(harness.sent.isEmpty());
    EXPECT_EQ(harness.closed, 0);
    EXPECT_FALSE(screen.saving());
    EXPECT_FALSE(QFile::exists(harness.tempPath));

    harness.picked.reset();  // a cancelled pick keeps the picture already chosen
    QCoro::waitFor(screen.pickImage());
    EXPECT_TRUE(screen.hasNewPicture());
}

TEST(ProfileEditTest, LinkingGoogleOutcomes) {
    const struct {
        const char* name;
        OAuthCallbackResult browser;
        bool completeThrows, connectsAfter;
        int completions;
        QString message;
    } cases[] = {
        {"browser refused",
         {std::nullopt, {}, {}, QStringLiteral("access_denied")},
         false,
         false,
         0,
         "access_denied"},
        {"empty token", {QString(), {}, {}, std::nullopt}, false, false, 0, "Authentication failed"},
        {"linked",
         {QStringLiteral("tok"), {}, {}, std::nullopt},
         false,
         true,
         1,
         "Account linked successfully"},
        {"not linked",
         {QStringLiteral("tok"), {}, {}, std::nullopt},
         false,
         false,
         1,
         "Failed to link account"},
        {"session refused", {QStringLiteral("tok"), {}, {}, std::nullopt}, true, false, 1, "token expired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(800, 900);
        SnackBarHost* host = SnackBarHost::install(&window);
        window.show();
        ProfileHarness harness;
        QStringList tokens;
        ProfileEditScreen::Hooks hooks = harness.hooks();
        hooks.startBrowserSignIn = [&c]() -> QCoro::Task<OAuthCallbackResult> {
            co_return OAuthCallbackResult(c.browser);
        };
        hooks.completeOAuthLogin = [&](QString token) -> QCoro::Task<void> {
            tokens << token;
            if (c.completeThrows) throw AppException(QStringLiteral("token expired"));
            harness.user.hasGoogleConnected = c.connectsAfter;
            co_return;
        };
        auto* screen = new ProfileEditScreen(std::move(hooks), &window);
        QCoro::waitFor(screen->linkGoogle());
        EXPECT_EQ(tokens.size(), c.completions);
        EXPECT_EQ(host->current() ? host->current()->text : QString(), c.message);
        EXPECT_FALSE(screen->linking());
        EXPECT_EQ(test::findByName(screen, "ProfileGoogleConnected") != nullptr, c.connectsAfter);
    }
}

}  // namespace
}  // namespace hm
