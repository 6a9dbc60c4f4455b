#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/errors/app_exception_kinds.h"
#include "core/network/transport_error.h"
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

TransportError refusal(const char* body) {
    HttpResponse response;
    response.statusCode = 403;
    response.data = Json::parse(body);
    return TransportError(TransportError::Kind::BadResponse, RequestOptions{}, QStringLiteral("403"),
                          response);
}

TEST(PermissionErrorMessages, ApiErrorUserMessageForEveryKindOfFailure) {
    const test::EnglishCoreTexts en;
    const QString missingClients = QStringLiteral(
        "Missing permission: \"View clients\". Ask your company administrator to enable it under Settings → "
        "Team.");
    const struct {
        const char* name;
        std::exception_ptr error;
        QString expected;
    } cases[] = {
        {"refused permission",
         std::make_exception_ptr(
             PermissionDeniedException(QStringLiteral("no"), QStringLiteral("crm.view_clients"))),
         missingClients},
        {"refused permission from the wire",
         std::make_exception_ptr(
             refusal(R"({"error_code": "permission_denied", "required_permission": "crm.view_clients"})")),
         missingClients},
        {"unlisted permission",
         std::make_exception_ptr(
             refusal(R"({"error_code": "permission_denied", "required_permission": "x.y"})")),
         QStringLiteral("Missing permission: \"x.y\". Ask your company administrator to enable it under "
                        "Settings → Team.")},
        {"refusal without a permission",
         std::make_exception_ptr(PermissionDeniedException(QStringLiteral("no"))),
         en.permissionDeniedMessage() + QLatin1Char(' ') + en.accessDeniedHint()},
        {"generic forbidden",
         std::make_exception_ptr(ForbiddenException(QStringLiteral("This action is unauthorized."))),
         en.accessDeniedMessage()},
        {"specific forbidden from the wire",
         std::make_exception_ptr(refusal(R"({"message": "Only the owner can archive it."})")),
         QStringLiteral("Only the owner can archive it.")},
        {"forbidden subclass", std::make_exception_ptr(FacilityScopeException(QStringLiteral("  "))),
         en.accessDeniedMessage()},
        {"other failure", std::make_exception_ptr(NotFoundException(QStringLiteral("Job not found"))),
         QStringLiteral("Job not found")},
        {"plain text value", std::make_exception_ptr(QStringLiteral("boom")), en.errorOccurred()},
        {"standard exception", std::make_exception_ptr(std::runtime_error("boom")), en.errorOccurred()},
        {"nothing", std::exception_ptr(), en.errorOccurred()},
    };
    for (const auto& c : cases) EXPECT_EQ(apiErrorUserMessage(c.error, en, kCatalogue), c.expected) << c.name;
}

}  // namespace
}  // namespace hm
