#include <gtest/gtest.h>

#include "core/network/network_test_support.h"
#include "core/network/untrusted_json.h"

namespace hm::test {
namespace {

using Kind = TransportError::Kind;

QByteArray nestedLists(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// An answer nested far past any real one must end as the request's read error, whatever its status,
// instead of exhausting the stack while it is parsed, copied or masked for a report.
TEST(DeepAnswerTest, ADeepAnswerEndsAsAReadError) {
    ClientFixture f;
    QList<UnexpectedErrorContext> reports;
    UnexpectedErrorManager::setOnUnexpectedError(
        [&reports](const UnexpectedErrorContext& c) { reports.append(c); });
    const struct {
        const char* path;
        int depth;
        int status;
    } cases[] = {{"/clients", 10000, 200}, {"/invoices", 20000, 500}, {"/quotes", 20000, 422}};
    for (const auto& c : cases) {
        f.backend.on("GET", QStringLiteral("/api/v1") + c.path,
                     Answer::rawJson(nestedLists(c.depth), c.status));
        const Outcome outcome = await(f.api->get(QString::fromLatin1(c.path)));
        ASSERT_TRUE(outcome.error) << c.status;
        EXPECT_EQ(outcome.error->kind(), Kind::Unknown) << c.status;
        EXPECT_EQ(outcome.error->message(), "The server's answer is nested too deeply to read");
        ASSERT_TRUE(outcome.error->response());
        EXPECT_EQ(outcome.error->response()->statusCode, c.status);
        EXPECT_TRUE(outcome.error->response()->data.is_null());
    }
    // The server error is still reported, without the unreadable body.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].path, "/invoices");
    EXPECT_FALSE(reports[0].responseData);
    UnexpectedErrorManager::setOnUnexpectedError(nullptr);
}

TEST(DeepAnswerTest, TheLimitItselfIsStillRead) {
    ClientFixture f;
    f.backend.on("GET", "/api/v1/edge", Answer::rawJson(nestedLists(kMaxJsonDepth)));
    f.backend.on("GET", "/api/v1/past", Answer::rawJson(nestedLists(kMaxJsonDepth + 1)));
    const Outcome edge = await(f.api->get(QStringLiteral("/edge")));
    ASSERT_TRUE(edge.response);
    EXPECT_TRUE(edge.response->data.is_array());
    const Outcome past = await(f.api->get(QStringLiteral("/past")));
    ASSERT_TRUE(past.error);
    EXPECT_EQ(past.error->message(), "The server's answer is nested too deeply to read");
}

}  // namespace
}  // namespace hm::test
