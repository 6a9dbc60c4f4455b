#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "core/errors/timeout_exception.h"
#include "core/network/network_test_support.h"

namespace hm::test {
namespace {

using Kind = TransportError::Kind;

TransportError answered(int status, const Json& body) {
    HttpResponse response;
    response.statusCode = status;
    response.data = body;
    return TransportError(Kind::BadResponse, RequestOptions{}, QString(), response);
}

ErrorTexts localised() {
    ErrorTexts t = ErrorTexts::english();
    t.tooManyAttemptsTryLater = QStringLiteral("Muitas tentativas");
    t.errorOccurred = QStringLiteral("Ocorreu um erro");
    t.serverError = QStringLiteral("Erro do servidor");
    t.resourceNotFound = QStringLiteral("Recurso não encontrado");
    return t;
}

template <class T>
bool is(const std::shared_ptr<AppException>& e) {
    return dynamic_cast<const T*>(e.get()) != nullptr;
}

TEST(AppExceptionTest, StatusAndCodeMapping) {
    struct Case {
        const char* name;
        int status;
        Json body;
        std::function<bool(const std::shared_ptr<AppException>&)> type;
        QString message;
    };
    const QList<Case> cases = {
        {"400", 400, Json::object(), is<BusinessRuleException>, "Invalid operation"},
        {"401", 401, Json::object(), is<UnauthorizedException>, "Session expired. Please login again."},
        {"403 other code", 403, Json{{"error_code", "odd"}}, is<ForbiddenException>, "Access forbidden"},
        {"403 no company", 403, Json{{"error_code", "no_company"}}, is<NoCompanyException>,
         "You need to create a company first"},
        {"403 permission", 403,
         Json{{"error_code", "permission_denied"}, {"required_permission", "calendar.manage"}},
         is<PermissionDeniedException>, "You do not have permission to perform this action"},
        {"403 facility", 403, Json{{"error_code", "facility_scope"}, {"message", "Other facility"}},
         is<FacilityScopeException>, "Other facility"},
        {"403 not in company", 403, Json{{"error_code", "not_in_company"}}, is<NotInCompanyException>,
         "Access forbidden"},
        {"404 model", 404, Json{{"message", "No query results for model [Client] 9"}}, is<NotFoundException>,
         "Resource not found"},
        {"404 own", 404, Json{{"message", "Gone"}}, is<NotFoundException>, "Gone"},
        {"409 linked", 409, Json{{"error_code", "social_already_linked"}}, is<SocialAlreadyLinkedException>,
         "Already linked to another account"},
        {"409 existing user", 409,
         Json{{"error_code", "EMAIL_BELONGS_TO_EXISTING_USER"},
              {"details", {{"existing_user", {{"name", "Ana"}}}}}},
         is<EmailBelongsToExistingUserException>, "E-mail already has an account"},
        {"409 payment", 409, Json{{"existing_payment", {{"id", 3}}}}, is<AppException>, "Conflict"},
        {"422 order exists, numeric id", 422, Json{{"error_code", "ORDER_ALREADY_EXISTS"}, {"order_id", 77}},
         is<OrderAlreadyExistsException>, "Order already exists"},
        {"422 po takes error", 422, Json{{"po_required", true}, {"error", "PO!"}, {"message", "m"}},
         is<PoNumberRequiredException>, "PO!"},
        {"422 deposit", 422, Json{{"deposit_required", true}, {"requires_deposit_override", true}},
         is<DepositRequiredException>, "Collect the quote deposit before creating an order."},
        {"422 deposit without override", 422, Json{{"deposit_required", true}}, is<ValidationException>,
         "Validation error"},
        {"422 po flag as text", 422, Json{{"po_required", "true"}, {"message", "m"}}, is<ValidationException>,
         "m"},
        {"422 credit", 422,
         Json{{"requires_approval", true}, {"credit_limit", 1000}, {"order_total", "1500.5"}},
         is<CreditLimitExceededException>, "Credit limit exceeded"},
        {"422 validation", 422,
         Json{{"message", "The name is required"}, {"errors", {{"name", {"required"}}}}},
         is<ValidationException>, "The name is required"},
        {"500 numeric message", 500, Json{{"message", 42}}, is<AppException>, "42"},
        {"500 connection wording", 500, Json{{"message", "Bank connection expired"}}, is<AppException>,
         "Bank connection expired"},
        {"500 html", 500, Json("<html>oops</html>"), is<AppException>, "Server error"},
        {"429 english", 429, Json{{"message", "too many requests"}}, is<AppException>, "too many requests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = AppException::fromTransportError(answered(c.status, c.body), std::nullopt);
        EXPECT_TRUE(c.type(e));
        EXPECT_EQ(e->message(), c.message);
        EXPECT_EQ(e->statusCode(), c.status);
    }
}

TEST(AppExceptionTest, ExtraFields) {
    const auto permission = AppException::fromTransportError(
        answered(403, Json{{"error_code", "permission_denied"}, {"required_permission", "calendar.manage"}}));
    EXPECT_EQ(static_cast<PermissionDeniedException&>(*permission).requiredPermission(),
              QStringLiteral("calendar.manage"));
    const auto order = AppException::fromTransportError(
        answered(422, Json{{"error_code", "ORDER_ALREADY_EXISTS"}, {"order_id", 77}}));
    EXPECT_EQ(static_cast<OrderAlreadyExistsException&>(*order).orderId(), QStringLiteral("77"));
    const auto credit = AppException::fromTransportError(
        answered(422, Json{{"requires_approval", true}, {"credit_limit", 1000}, {"order_total", "1500.5"}}));
    auto& figures = static_cast<CreditLimitExceededException&>(*credit);
    EXPECT_EQ(figures.creditLimit(), 1000.0);
    EXPECT_EQ(figures.orderTotal(), 1500.5);
    EXPECT_FALSE(figures.pendingAmount());
    const auto validation =
        AppException::fromTransportError(answered(422, Json{{"errors", {{"name", {"required"}}}}}));
    EXPECT_EQ(validation->errors()->dump(), R"({"name":["required"]})");
    const auto conflict =
        AppException::fromTransportError(answered(409, Json{{"existing_payment", {{"id", 3}}}}));
    EXPECT_EQ((*conflict->existingPayment())["id"], 3);
    try {
        AppException::throwFrom(answered(404, Json::object()));
        FAIL();
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.httpStatus(), 404);
    }
}

TEST(AppExceptionTest, TransportKindsAndLocalisedTexts) {
    const ErrorTexts pt = localised();
    struct Case {
        Kind kind;
        QString ownMessage;
        QString expected;
    };
    const QList<Case> cases = {
        {Kind::ConnectionTimeout, {}, "Connection timeout. Please check your internet."},
        {Kind::SendTimeout, {}, "Connection timeout. Please check your internet."},
        {Kind::ReceiveTimeout, {}, "The server is taking too long to respond. Please try again."},
        {Kind::ConnectionError, "Connection refused", "No internet connection"},
        {Kind::BadCertificate, "bad cert", "bad cert"},
        {Kind::Cancel, {}, "An unexpected error occurred"},
        {Kind::Unknown, "broken", "broken"},
    };
    for (const Case& c : cases) {
        const auto e = AppException::fromTransportError(
            TransportError(c.kind, RequestOptions{}, c.ownMessage), std::nullopt);
        EXPECT_EQ(e->message(), c.expected) << TransportError::kindName(c.kind).toStdString();
        EXPECT_FALSE(e->statusCode());
    }
    EXPECT_EQ(AppException::fromTransportError(answered(429, Json{{"message", "too many requests"}}), pt)
                  ->message(),
              QStringLiteral("Muitas tentativas"));
    EXPECT_EQ(AppException::fromTransportError(answered(500, Json{{"message", "An error occurred"}}), pt)
                  ->message(),
              QStringLiteral("Ocorreu um erro"));
    EXPECT_EQ(
        AppException::fromTransportError(answered(500, Json{{"message", "network connection lost"}}), pt)
            ->message(),
        QStringLiteral("network connection lost"));
    EXPECT_EQ(AppException::fromTransportError(answered(502, Json("<html/>")), pt)->message(),
              QStringLiteral("Erro do servidor"));

    ErrorTexts::installLookup([pt] { return pt; });
    EXPECT_EQ(NotFoundException().message(), QStringLiteral("Recurso não encontrado"));
    ErrorTexts::installLookup(nullptr);
    EXPECT_EQ(NotFoundException().message(), QStringLiteral("Resource not found"));
}

TEST(AppExceptionTest, FriendlyErrorMessage) {
    EXPECT_EQ(friendlyErrorMessage(std::make_exception_ptr(AppException(QStringLiteral("Shown")))),
              QStringLiteral("Shown"));
    EXPECT_EQ(friendlyErrorMessage(
                  std::make_exception_ptr(TransportError(Kind::ConnectionError, RequestOptions{}))),
              QStringLiteral("No internet connection"));
    EXPECT_EQ(friendlyErrorMessage(std::make_exception_ptr(TimeoutException())),
              QStringLiteral("The server is taking too long to respond. Please try again."));
    EXPECT_EQ(friendlyErrorMessage(std::make_exception_ptr(QStringLiteral("plain text"))),
              QStringLiteral("plain text"));
    EXPECT_EQ(friendlyErrorMessage(std::make_exception_ptr(std::runtime_error("what"))),
              QStringLiteral("what"));
}

// Misbehaving servers, through the real client: each ends in a clear exception, never a crash.
TEST(AppExceptionTest, BadAnswersThroughTheClient) {
    ClientFixture f(std::chrono::milliseconds(300));
    f.backend.on("GET", "/api/v1/html-error", Answer::html("<html><body>Bad gateway</body></html>", 502));
    f.backend.on("GET", "/api/v1/html-ok", Answer::text("<html/>", "application/json"));
    f.backend.on("GET", "/api/v1/truncated", Answer::truncated(R"({"data": [1, 2)", 4000));
    f.backend.on("GET", "/api/v1/empty", Answer::empty(500));
    f.backend.on("GET", "/api/v1/huge", Answer::huge(3 * 1024 * 1024));
    f.backend.on("GET", "/api/v1/slow", Answer::json(QJsonObject{}).withDelay(2000));
    f.backend.on("GET", "/api/v1/hang", Answer::hang());
    f.backend.on("GET", "/api/v1/empty-ok", Answer::empty(204));

    struct Case {
        QString path;
        Kind kind;
        QString message;
        std::optional<int> status;
    };
    const QList<Case> cases = {
        {"/html-error", Kind::BadResponse, "Server error", 502},
        {"/html-ok", Kind::Unknown, "The server's answer is not valid JSON", std::nullopt},
        {"/truncated", Kind::Unknown, "The connection closed before the whole answer arrived", std::nullopt},
        {"/empty", Kind::BadResponse, "Server error", 500},
        {"/huge", Kind::Unknown, "The server's answer is too large", std::nullopt},
        {"/slow", Kind::ReceiveTimeout, "The server is taking too long to respond. Please try again.",
         std::nullopt},
        {"/hang", Kind::ReceiveTimeout, "The server is taking too long to respond. Please try again.",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Outcome out = await(f.api->get(c.path));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->kind(), c.kind) << out.error->what();
        const auto e = AppException::fromTransportError(*out.error, std::nullopt);
        EXPECT_EQ(e->message(), c.message);
        EXPECT_EQ(e->statusCode(), c.status);
    }
    const Outcome empty = await(f.api->get(QStringLiteral("/empty-ok")));
    ASSERT_TRUE(empty.response);
    EXPECT_TRUE(empty.response->data.is_null());

    // Nobody listens on the port of a server that has gone.
    FakeBackend* gone = new FakeBackend;
    const QString refusedBase = gone->apiUrl();
    delete gone;
    HttpClient refused(HttpClient::Config{refusedBase});
    const Outcome noServer =
        await(ApiClient(std::shared_ptr<HttpClient>(&refused, [](HttpClient*) {})).get("/x"));
    ASSERT_TRUE(noServer.error);
    EXPECT_EQ(noServer.error->kind(), Kind::ConnectionError);
}

}  // namespace
}  // namespace hm::test
