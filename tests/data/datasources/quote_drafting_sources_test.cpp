#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/datasources/job_agents_api.h"
#include "data/datasources/quote_templates_datasource.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

TEST(QuoteTemplatesSourceTest, SendsTheTemplateRequests) {
    ClientFixture f;
    QuoteTemplatesDataSource source(f.api);
    QuoteTemplateItem typed;
    typed.type = QStringLiteral("labor");
    typed.name = QStringLiteral("Demo");
    typed.quantity = 2.5;
    typed.unit = QStringLiteral("flat");
    typed.unitPrice = 120;
    QuoteTemplateItem bare;
    bare.name = QStringLiteral("Permit");
    const std::vector<QuoteTemplateItem> items{typed, bare};
    const std::vector<CallCase> rows = {
        {"list", ignoring<std::vector<QuoteTemplate>>([&] { return source.list(); }), "GET",
         "/api/v1/quote-templates", "", ""},
        // An empty type, a missing unit and a missing price travel as null, keys in this order.
        {"save", ignoring<void>([&] { return source.save(QStringLiteral("Basement finish"), items); }),
         "POST", "/api/v1/quote-templates", "",
         R"({"name": "Basement finish", "items": [
              {"type": "labor", "name": "Demo", "qty": 2.5, "unit": "flat", "unit_price": 120.0},
              {"type": null, "name": "Permit", "qty": 1.0, "unit": null, "unit_price": null}]})"},
        {"delete", ignoring<void>([&] { return source.remove(QStringLiteral("t 7")); }), "DELETE",
         "/api/v1/quote-templates/t 7", "", ""},
    };
    expectRequests(f, rows, R"({"data": []})");
    // The body keeps the declared key order.
    (void)taskFailure(source.save(QStringLiteral("A"), {bare}));
    EXPECT_TRUE(
        f.backend.lastRequest().body.startsWith(R"({"name":"A","items":[{"type":null,"name":"Permit")"))
        << f.backend.lastRequest().body.toStdString();
}

TEST(QuoteTemplatesSourceTest, ReadsSavedTemplatesLeniently) {
    struct Case {
        const char* name;
        QByteArray answer;
        int templates;  // -1: the read fails
    };
    const Case cases[] = {
        {"no data", R"({})", 0},
        {"maps only", R"({"data": [{"id": 4, "name": "Deck", "items": [{"name": "Boards", "qty": 3},
            "junk", {"type": "labor", "name": "Build", "unit_price": 10}]}, 7, null]})",
         1},
        {"data not a list", R"({"data": {"id": "x"}})", -1},
        {"template without id", R"({"data": [{"name": "No id"}]})", -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ClientFixture f;
        f.backend.on("GET", "/api/v1/quote-templates", Answer::rawJson(row.answer));
        QuoteTemplatesDataSource source(f.api);
        const TaskResult<std::vector<QuoteTemplate>> result = runTask(source.list());
        if (row.templates < 0) {
            EXPECT_TRUE(result.failure);
            continue;
        }
        ASSERT_TRUE(result.value) << result.failureText();
        ASSERT_EQ(int(result.value->size()), row.templates);
    }
    ClientFixture f;
    f.backend.on("GET", "/api/v1/quote-templates", Answer::rawJson(cases[1].answer));
    QuoteTemplatesDataSource source(f.api);
    const QuoteTemplate saved = runTask(source.list()).value->front();
    EXPECT_EQ(saved.id, QStringLiteral("4"));
    EXPECT_EQ(saved.savedId, QStringLiteral("4"));
    EXPECT_EQ(saved.description, QStringLiteral("Boards, Build"));
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_DOUBLE_EQ(saved.items[0].quantity, 3);
    EXPECT_EQ(saved.items[0].type, QString());
    EXPECT_FALSE(saved.items[0].unitPrice);
    EXPECT_DOUBLE_EQ(saved.items[1].quantity, 1);
    EXPECT_EQ(saved.items[1].unitPrice, 10);
}

TEST(JobAgentsApiTest, ADraftWithoutPhotosIsJsonAndWithPhotosAForm) {
    ClientFixture f;
    f.backend.on("POST", "/api/v1/quotes/ai-draft",
                 Answer::rawJson(R"({"data": {"lines": [{"name": "Tile", "quantity": "2.5"}, 3]}})"));
    JobAgentsApi api(f.api);
    const QString longScope = QString(4100, QLatin1Char('a'));
    const TaskResult<std::vector<EstimateDraftLine>> plain =
        runTask(api.draftEstimate(QStringLiteral("pt"), {}, std::nullopt, QStringLiteral("  ") + longScope));
    ASSERT_TRUE(plain.value) << plain.failureText();
    ASSERT_EQ(plain.value->size(), 1u);  // elements that are not maps are left out
    EXPECT_EQ(plain.value->front().name, QStringLiteral("Tile"));
    EXPECT_EQ(plain.value->front().quantity, 2.5);
    EXPECT_FALSE(plain.value->front().unitPrice);
    const QJsonObject body = f.backend.lastRequest().jsonObject();
    EXPECT_EQ(body.keys().size(), 2);  // no "project_id" without a job
    EXPECT_EQ(body.value("language").toString(), QStringLiteral("pt"));
    EXPECT_EQ(body.value("scope").toString().size(), JobAgentsApi::kMaxDraftScope);

    QList<EstimateDraftPhoto> photos;
    for (const char* name : {"/home/ana/Pictures/bath.png", "..\\..\\secret\\floor", "c.jpg", "d.jpg"})
        photos.append({QByteArray("img"), QString::fromLatin1(name)});
    const TaskResult<std::vector<EstimateDraftLine>> withPhotos = runTask(
        api.draftEstimate(QStringLiteral("en"), photos, QStringLiteral("p9"), QStringLiteral("Retile")));
    ASSERT_TRUE(withPhotos.value) << withPhotos.failureText();
    const QList<MultipartPart> parts = parseMultipart(f.backend.lastRequest());
    QStringList names;
    QStringList files;
    for (const MultipartPart& part : parts) {
        names << part.name;
        if (!part.filename.isEmpty()) files << part.filename;
    }
    EXPECT_EQ(names, (QStringList{"scope", "language", "project_id", "photos[]", "photos[]", "photos[]"}));
    // Only base names leave the machine, at most three photos.
    EXPECT_EQ(files, (QStringList{"bath.png", "floor.jpg", "c.jpg"}));
}

TEST(JobAgentsApiTest, AnAnswerWithoutLinesFails) {
    for (const QByteArray& answer : {QByteArray(R"({"data": {}})"), QByteArray(R"({"data": {"lines": {}}})"),
                                    QByteArray(R"({"lines": []})")}) {
        SCOPED_TRACE(answer.toStdString());
        ClientFixture f;
        f.backend.on("POST", "/api/v1/quotes/ai-draft", Answer::rawJson(answer));
        JobAgentsApi api(f.api);
        EXPECT_TRUE(runTask(api.draftEstimate(QStringLiteral("en"), {}, QStringLiteral("p1"),
                                              QStringLiteral("Paint two rooms")))
                        .failure);
    }
    ClientFixture f;
    f.backend.on("POST", "/api/v1/quotes/ai-draft", Answer::error(503, QStringLiteral("Busy")));
    JobAgentsApi api(f.api);
    const auto failed =
        runTask(api.draftEstimate(QStringLiteral("en"), {}, std::nullopt, QStringLiteral("Paint two rooms")));
    EXPECT_TRUE(failed.failedWith<AppException>());
}

}  // namespace
}  // namespace hm::test
