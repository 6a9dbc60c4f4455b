#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include "core/errors/app_exception.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/features/settings/change_password_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ChangePasswordTest, FieldRulesCountEveryCharacterAndCompareExactly) {
    const struct {
        const char *current, *next, *confirmation;
        std::optional<QString> currentError, nextError, confirmationError;
    } cases[] = {
        {"old", "12345678", "12345678", {}, {}, {}},
        {"old", "1234567", "1234567", {}, "Password must be at least 8 characters", {}},
        {"", "", "", "Please enter your current password", "Please enter a new password",
         "Please confirm your password"},
        {"old", "Password1", "password1", {}, {}, "Passwords do not match"},
        {" ", "        ", "        ", {}, {}, {}},  // spaces are characters, nothing is trimmed
    };
    for (const auto& c : cases) {
        const PasswordChangeErrors errors = validatePasswordChange(c.current, c.next, c.confirmation);
        EXPECT_EQ(errors.current, c.currentError) << c.next;
        EXPECT_EQ(errors.next, c.nextError) << c.next;
        EXPECT_EQ(errors.confirmation, c.confirmationError) << c.next;
    }
}

struct PasswordHarness {
    QStringList sent;
    int closed = 0;
    std::optional<QString> refuseWith;
    std::function<void()> release;

    ChangePasswordScreen::Hooks hooks() {
        ChangePasswordScreen::Hooks hooks;
        hooks.changePassword = [this](QString current, QString next,
                                      QString confirmation) -> QCoro::Task<void> {
            sent << current + "|" + next + "|" + confirmation;
            if (release) {
                QEventLoop wait;
                auto done = [&wait] { wait.quit(); };
                QTimer::singleShot(0, [this, done] { release(), done(); });
                wait.exec();
            }
            if (refuseWith) throw AppException(*refuseWith);
            co_return;
        };
        hooks.close = [this] { ++closed; };
        return hooks;
    }
};

void fill(ChangePasswordScreen& screen, const QString& next, const QString& confirmation) {
    screen.currentField()->setText("old pass");
    screen.newField()->setText(next);
    screen.confirmationField()->setText(confirmation);
}

TEST(ChangePasswordTest, ValidChangeIsSentOnceAsTypedAndClosesTheScreen) {
    PasswordHarness harness;
    ChangePasswordScreen screen(harness.hooks());
    fill(screen, "new password ", "new password ");
    // A second press while the first runs is ignored.
    harness.release = [&] { screen.submit(); };
    QCoro::waitFor(screen.submit());
    EXPECT_EQ(harness.sent, QStringList({"old pass|new password |new password "}));
    EXPECT_EQ(harness.closed, 1);
    EXPECT_FALSE(screen.busy());
}

TEST(ChangePasswordTest, InvalidFormSendsNothingAndRefusalKeepsTheForm) {
    PasswordHarness harness;
    ChangePasswordScreen screen(harness.hooks());
    fill(screen, "longenough", "longenough");
    screen.newField()->setText("changed-after");  // the confirmation no longer matches
    QCoro::waitFor(screen.submit());
    EXPECT_TRUE(harness.sent.isEmpty());

    harness.refuseWith = QStringLiteral("The current password is incorrect");
    fill(screen, "longenough", "longenough");
    QCoro::waitFor(screen.submit());
    EXPECT_EQ(harness.sent.size(), 1);
    EXPECT_EQ(harness.closed, 0);
    EXPECT_EQ(screen.newField()->text(), "longenough");
    EXPECT_TRUE(screen.submitButton()->isEnabled());
}

}  // namespace
}  // namespace hm
