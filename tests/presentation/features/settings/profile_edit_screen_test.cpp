#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDateTime>
#include <QTimeZone>

#include "core/errors/app_exception.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/settings/profile_edit_screen.h"
#include "settings_test_users.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct ProfileHarness {
    AuthUser user = test::settingsUser(test::settingsCompany("owner"));
    QStringList sent;
    std::optional<QString> refuseWith;
    int closed = 0;

    ProfileEditScreen::Hooks hooks() {
        ProfileEditScreen::Hooks hooks;
        hooks.user = [this] { return std::optional<AuthUser>(user); };
        hooks.updateProfile = [this](QString name, QString email,
                                     std::optional<QString> phone) -> QCoro::Task<void> {
            sent << name + "|" + email + "|" + phone.value_or("<none>");
            if (refuseWith) throw AppException(*refuseWith);
            co_return;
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
    EXPECT_EQ(harness.sent, QStringList({"   |rita@example.com|<none>"}));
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

}  // namespace
}  // namespace hm
