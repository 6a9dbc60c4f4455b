#include "data/datasources/base_datasource.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "core/errors/app_exception_kinds.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

struct Item {
    qint64 id = 0;
    static Item fromJson(const Json& json) { return {json.at("id").get<qint64>()}; }
};

HttpResponse answer(const char* body) {
    HttpResponse response;
    response.data = Json::parse(body);
    return response;
}

QList<qint64> ids(const QList<Item>& items) {
    QList<qint64> out;
    for (const Item& item : items) out.append(item.id);
    return out;
}

enum class Outcome { Ok, TypeFailure, NotFound };

template <class F>
Outcome outcomeOf(F&& f, QList<qint64>* got) {
    try {
        *got = f();
        return Outcome::Ok;
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.statusCode(), 404);
        EXPECT_EQ(e.message(), QStringLiteral("Resource not found"));
        return Outcome::NotFound;
    } catch (const JsonReadError& e) {
        EXPECT_EQ(e.kind(), JsonReadError::Kind::type);
        return Outcome::TypeFailure;
    }
}

TEST(BaseDataSourceTest, ListEnvelopes) {
    struct Row {
        const char* body;
        Outcome outcome;
        QList<qint64> ids;
    };
    const Row rows[] = {
        {R"({"data": [{"id": 1}, {"id": 2}]})", Outcome::Ok, {1, 2}},
        {R"({"data": {"data": [{"id": 3}]}})", Outcome::Ok, {3}},
        {R"({"data": {"items": [{"id": 4}]}})", Outcome::Ok, {4}},
        {R"({"data": {"data": null, "items": [{"id": 5}]}})", Outcome::Ok, {5}},
        {R"({})", Outcome::Ok, {}},
        {R"({"data": null})", Outcome::Ok, {}},
        {R"({"data": "text"})", Outcome::Ok, {}},
        {R"({"data": 5})", Outcome::Ok, {}},
        {R"({"data": {}})", Outcome::Ok, {}},
        {R"({"data": {"data": {"id": 1}, "items": [{"id": 6}]}})", Outcome::TypeFailure, {}},
        {R"({"data": [1]})", Outcome::TypeFailure, {}},
        {R"({"data": [{"id": 1}, "x"]})", Outcome::TypeFailure, {}},
        {R"([{"id": 1}])", Outcome::TypeFailure, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        QList<qint64> got;
        const Outcome outcome =
            outcomeOf([&] { return ids(BaseDataSource::parseListResponse<Item>(answer(row.body))); }, &got);
        EXPECT_EQ(outcome, row.outcome);
        if (outcome == Outcome::Ok) {
            EXPECT_EQ(got, row.ids);
        }
    }
}

TEST(BaseDataSourceTest, ObjectEnvelopes) {
    struct Row {
        const char* body;
        const char* key;  // nullptr: no key
        Outcome outcome;
        qint64 id;
    };
    const Row rows[] = {
        {R"({"success": true, "data": {"id": 1}})", nullptr, Outcome::Ok, 1},
        {R"({"success": false, "data": {"id": 2}})", nullptr, Outcome::Ok, 2},
        {R"({"success": true, "data": [1], "id": 3})", nullptr, Outcome::Ok, 3},
        {R"({"id": 4, "data": {"id": 40}})", nullptr, Outcome::Ok, 4},
        {R"({"supplier": {"id": 5}, "data": {"id": 50}})", "supplier", Outcome::Ok, 5},
        {R"({"supplier": null, "data": {"supplier": {"id": 6}}})", "supplier", Outcome::Ok, 6},
        {R"({"data": {"id": 7}})", "supplier", Outcome::Ok, 7},
        {R"({"data": [1]})", "supplier", Outcome::NotFound, 0},
        {R"({})", "supplier", Outcome::NotFound, 0},
        {R"({"supplier": [1]})", "supplier", Outcome::TypeFailure, 0},
        {R"({"data": null})", "data", Outcome::NotFound, 0},
        {R"({"data": "x"})", "data", Outcome::TypeFailure, 0},
        {R"({"data": {"id": 8}})", "data", Outcome::Ok, 8},
        {R"("text")", nullptr, Outcome::TypeFailure, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.body) + " key " + (row.key ? row.key : "-"));
        QList<qint64> got;
        const Outcome outcome = outcomeOf(
            [&] {
                const std::optional<std::string_view> key =
                    row.key ? std::optional<std::string_view>(row.key) : std::nullopt;
                return QList<qint64>{BaseDataSource::parseObjectResponse<Item>(answer(row.body), key).id};
            },
            &got);
        EXPECT_EQ(outcome, row.outcome);
        if (outcome == Outcome::Ok) {
            EXPECT_EQ(got, QList<qint64>{row.id});
        }
    }
}

TEST(BaseDataSourceTest, PageFiguresFallBack) {
    const Page<Item> noMeta =
        BaseDataSource::parsePage<Item>(answer(R"({"data": [{"id": 1}, {"id": 2}]})"), 3, &Item::fromJson);
    EXPECT_EQ(noMeta.page, 3);
    EXPECT_EQ(noMeta.lastPage, 1);
    EXPECT_EQ(noMeta.total, 2);

    const Page<Item> empty = BaseDataSource::parsePage<Item>(
        answer(R"({"data": [], "meta": {"current_page": 9, "last_page": 4, "total": 180}})"), 2,
        &Item::fromJson);
    EXPECT_TRUE(empty.data.isEmpty());
    EXPECT_EQ(empty.page, 2);  // the page asked for, not the answer's
    EXPECT_EQ(empty.lastPage, 4);
    EXPECT_EQ(empty.total, 180);

    EXPECT_THROW(BaseDataSource::parsePage<Item>(answer(R"({"data": [], "meta": {"total": "12"}})"), 1,
                                                 &Item::fromJson),
                 JsonReadError);
}

// A data source that words 403 answers itself.
class WordingDataSource : public BaseDataSource {
public:
    explicit WordingDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}
    using BaseDataSource::fetchAllPages;
    using BaseDataSource::get;
    using BaseDataSource::postForm;

    std::shared_ptr<AppException> mapTransportError(const TransportError& error) const override {
        if (error.httpStatus() == 403)
            return std::make_shared<BusinessRuleException>(QStringLiteral("own words"));
        return BaseDataSource::mapTransportError(error);
    }

    QCoro::Task<Item> item(QString path) const {
        const HttpResponse response = co_await get(path);
        co_return parseObjectResponse<Item>(response, "data");
    }
};

TEST(BaseDataSourceTest, ApiCallMapsOnlyTransportErrors) {
    ClientFixture f(std::chrono::milliseconds(300));
    WordingDataSource source(f.api);
    f.backend.on("GET", "/api/v1/slow", Answer::hang());
    f.backend.on("GET", "/api/v1/invalid",
                 Answer::rawJson(R"({"message": "Invalid", "errors": {"name": ["Name is required"]}})", 422));
    f.backend.on("GET", "/api/v1/forbidden", Answer::error(403, QStringLiteral("no")));
    f.backend.on("GET", "/api/v1/empty", Answer::rawJson(R"({"data": null})"));
    f.backend.on("GET", "/api/v1/ok", Answer::rawJson(R"({"data": {"id": 9}})"));

    const auto slow = runTask(source.item(QStringLiteral("/slow")));
    ASSERT_TRUE(slow.failedWith<AppException>()) << slow.failureText();
    try {
        std::rethrow_exception(slow.failure);
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The server is taking too long to respond. Please try again."));
        EXPECT_FALSE(e.statusCode());
    }

    const auto invalid = runTask(source.item(QStringLiteral("/invalid")));
    ASSERT_TRUE(invalid.failedWith<ValidationException>()) << invalid.failureText();
    try {
        std::rethrow_exception(invalid.failure);
    } catch (const ValidationException& e) {
        ASSERT_TRUE(e.errors());
        EXPECT_EQ((*e.errors())["name"][0], "Name is required");
    }

    const auto forbidden = runTask(source.item(QStringLiteral("/forbidden")));
    EXPECT_TRUE(forbidden.failedWith<BusinessRuleException>()) << forbidden.failureText();

    // The unwrapping's own failure passes unchanged: still a NotFoundException, not a transport mapping.
    const auto empty = runTask(source.item(QStringLiteral("/empty")));
    EXPECT_TRUE(empty.failedWith<NotFoundException>()) << empty.failureText();

    const auto ok = runTask(source.item(QStringLiteral("/ok")));
    ASSERT_TRUE(ok.value) << ok.failureText();
    EXPECT_EQ(ok.value->id, 9);
}

TEST(BaseDataSourceTest, WholeListStopsAtLastPageEmptyPageOrCap) {
    ClientFixture f;
    WordingDataSource source(f.api);
    int lastPage = 3;
    bool emptyThird = false;
    f.backend.on("GET", "/api/v1/quotes", [&](const RecordedRequest& request) {
        const int page = request.queryValue(QStringLiteral("page")).toInt();
        const QByteArray rows =
            emptyThird && page == 3 ? "[]" : "[{\"id\": " + QByteArray::number(page) + "}]";
        return Answer::rawJson("{\"data\": " + rows +
                               ", \"meta\": {\"last_page\": " + QByteArray::number(lastPage) + "}}");
    });
    const QueryParameters query = QueryBuilder().add(QStringLiteral("status"), QStringLiteral("sent"));

    auto whole = runTask(source.fetchAllPages(QStringLiteral("/quotes"), query));
    ASSERT_TRUE(whole.value) << whole.failureText();
    EXPECT_EQ(whole.value->items.size(), 3);
    EXPECT_FALSE(whole.value->capped);
    EXPECT_EQ(decodedQuery(f.backend.requests()[0]), QStringLiteral("page=1&per_page=100&status=sent"));

    f.backend.clearRequests();
    lastPage = 10;
    emptyThird = true;
    whole = runTask(source.fetchAllPages(QStringLiteral("/quotes"), query));
    ASSERT_TRUE(whole.value) << whole.failureText();
    EXPECT_EQ(whole.value->items.size(), 2);
    EXPECT_FALSE(whole.value->capped);
    EXPECT_EQ(f.backend.requests().size(), 3);

    // More pages than the cap: stops, and says so.
    f.backend.clearRequests();
    emptyThird = false;
    whole = runTask(source.fetchAllPages(QStringLiteral("/quotes"), query, 4));
    ASSERT_TRUE(whole.value) << whole.failureText();
    EXPECT_EQ(whole.value->items.size(), 4);
    EXPECT_TRUE(whole.value->capped);
    EXPECT_EQ(f.backend.requests().size(), 4);

    // Exactly as many pages as the cap: complete.
    lastPage = 4;
    whole = runTask(source.fetchAllPages(QStringLiteral("/quotes"), query, 4));
    ASSERT_TRUE(whole.value) << whole.failureText();
    EXPECT_FALSE(whole.value->capped);
}

TEST(BaseDataSourceTest, QueryKeepsOrderRepeatsAndBrackets) {
    ClientFixture f;
    WordingDataSource source(f.api);
    f.backend.on("GET", "/api/v1/things/:id", Answer::rawJson(R"({"data": []})"));
    const QueryParameters query =
        QueryBuilder()
            .add(QStringLiteral("z"), true)
            .repeated(QStringLiteral("ids[]"), {QStringLiteral("b"), QStringLiteral("a")})
            .opt(QStringLiteral("empty"), std::optional<QString>(QString()))
            .nonEmpty(QStringLiteral("skipped"), std::optional<QString>(QString()))
            .joined(QStringLiteral("tags"), QStringList{"vip", "north"})
            .add(QStringLiteral("amount"), 0.1)
            .add(QStringLiteral("page"), 2);
    const QString path = QStringLiteral("/things/") + BaseDataSource::segment(QStringLiteral("a/b c"));
    const auto answer = runTask(source.get(path, query));
    ASSERT_TRUE(answer.value) << answer.failureText();
    const RecordedRequest request = f.backend.lastRequest();
    EXPECT_EQ(request.path.count(u'/'), 4) << request.path.toStdString();  // the id stays one segment
    EXPECT_EQ(QUrl::fromPercentEncoding(request.params.value(QStringLiteral("id")).toUtf8()),
              QStringLiteral("a/b c"));
    const QList<QPair<QString, QString>> expected = {{"z", "true"}, {"ids[]", "b"},        {"ids[]", "a"},
                                                     {"empty", ""}, {"tags", "vip,north"}, {"amount", "0.1"},
                                                     {"page", "2"}};
    EXPECT_EQ(request.query, expected);
}

TEST(BaseDataSourceTest, MethodOverrideFormAndClientToken) {
    ClientFixture f;
    WordingDataSource source(f.api);
    f.backend.on("POST", "/api/v1/projects/7", Answer::rawJson(R"({"data": {}})"));
    MultipartBody form;
    BaseDataSource::addField(form, QStringLiteral("description"), std::nullopt);
    BaseDataSource::addMethodOverride(form, QStringLiteral("PUT"));
    ASSERT_TRUE(runTask(source.postForm(QStringLiteral("/projects/7"), form)).value);
    const RecordedRequest request = f.backend.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data"));
    const QList<MultipartPart> parts = parseMultipart(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, QStringLiteral("description"));
    EXPECT_TRUE(parts[0].data.isEmpty());
    EXPECT_EQ(parts[1].name, QStringLiteral("_method"));
    EXPECT_EQ(parts[1].data, "PUT");

    const QString token = BaseDataSource::newClientToken();
    EXPECT_EQ(token.size(), 36);
    EXPECT_EQ(token[14], u'4');
    EXPECT_NE(token, BaseDataSource::newClientToken());
}

}  // namespace
}  // namespace hm::test
