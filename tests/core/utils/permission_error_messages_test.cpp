#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/permission_error_messages.h"
#include "english_core_texts.h"

namespace hm {
namespace {

using namespace permission_errors;

const PermissionLabels kCatalogue{{"crm.view_clients", "View clients"}, {"projects.view", "View jobs"}};

TEST(PermissionErrorMessages, NamesTheMissingPermissionByItsLabel) {
    const test::EnglishCoreTexts en;
    EXPECT_EQ(
        permissionDeniedUserMessage(en, QStringLiteral("crm.view_clients"), kCatalogue),
        QStringLiteral("Missing permission: \"View clients\". Ask your company administrator to enable it "
                       "under Settings → Team."));
    EXPECT_EQ(
        permissionDeniedUserMessage(en, QStringLiteral("reports.export"), kCatalogue),
        QStringLiteral("Missing permission: \"reports.export\". Ask your company administrator to enable it "
                       "under Settings → Team."));
    for (const std::optional<QString>& key : {std::optional<QString>(), std::optional<QString>(QString())}) {
        EXPECT_EQ(permissionDeniedUserMessage(en, key, kCatalogue),
                  QStringLiteral(
                      "You don't have permission to access this resource. Ask your company administrator "
                      "for access. If you believe you should have access, ask your admin to update your "
                      "permissions."));
    }
}

TEST(PermissionErrorMessages, GenericForbiddenTextsGiveTheAccessDeniedSentence) {
    const test::EnglishCoreTexts en;
    const QString denied = en.accessDeniedMessage();
    const struct {
        const char* message;
        const char* expected;  // nullptr: the access-denied sentence
    } cases[] = {
        {"This action is unauthorized.", nullptr},
        {"FORBIDDEN", nullptr},
        {"auth.forbidden", nullptr},
        {"   ", nullptr},
        {"", nullptr},
        {"Access forbidden", nullptr},
        {"You don't have permission to access this resource.", nullptr},
        {"  Only the project owner can archive it.  ", "Only the project owner can archive it."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forbiddenUserMessage(QString::fromUtf8(c.message), en),
                  c.expected ? QString::fromUtf8(c.expected) : denied)
            << c.message;
    }
}

}  // namespace
}  // namespace hm
