#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/errors/app_exception_kinds.h"
#include "core/network/transport_error.h"
#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/discount_preset_repository.h"
#include "data/repositories/document_template_repository.h"

namespace hm::test {
namespace {

const char* const kTemplate = R"({"data": {"id": "t1", "doc_type": "quote", "name": "Clean"}})";
const char* const kPreset = R"({"data": {"id": "d1", "company_id": "c", "name": "Spring", "type": "fixed"}})";

DocumentTemplate draft(const char* id) {
    DocumentTemplate t;
    t.id = QString::fromUtf8(id);
    t.docType = QStringLiteral("invoice");
    t.name = QStringLiteral("Clean");
    return t;
}

// The request body with the template's own fields, as the backend must receive them: without "id".
std::string bodyOf(const DocumentTemplate& t) {
    Json body = t.toJson();
    body.erase("id");
    return body.dump();
}

// The holder's value once it stopped loading.
template <class P>
typename P::Value settle(state::ProviderContainer& container, const P& provider) {
    for (int turn = 0; turn < 200 && container.read(provider).isLoading(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return container.read(provider);
}

TEST(DocumentTemplatesTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<DocumentTemplateDataSource>(f.api);
    const auto repo = std::make_shared<DocumentTemplateRepository>(source);
    const DocumentTemplate unsaved = draft("");
    const DocumentTemplate stored = draft("t1");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"quote templates", ignoring<QList<DocumentTemplate>>([=] { return repo->list(QStringLiteral("c1"), DocumentTemplateType::quote); }),
         "GET", "/api/v1/companies/c1/document-templates", "doc_type=quote", ""},
        {"invoice templates", ignoring<QList<DocumentTemplate>>([=] { return source->list(QStringLiteral("c1"), DocumentTemplateType::invoice); }),
         "GET", "/api/v1/companies/c1/document-templates", "doc_type=invoice", ""},
        {"save new", ignoring<DocumentTemplate>([=] { return repo->save(QStringLiteral("c1"), unsaved); }),
         "POST", "/api/v1/companies/c1/document-templates", "", bodyOf(unsaved)},
        {"save stored", ignoring<DocumentTemplate>([=] { return repo->save(QStringLiteral("c1"), stored); }),
         "PUT", "/api/v1/companies/c1/document-templates/t1", "", bodyOf(stored)},
        {"delete", ignoring<void>([=] { return repo->remove(QStringLiteral("c1"), QStringLiteral("t1")); }),
         "DELETE", "/api/v1/companies/c1/document-templates/t1", "", ""},
        {"default", ignoring<DocumentTemplate>([=] { return repo->setDefault(QStringLiteral("c1"), QStringLiteral("t1")); }),
         "POST", "/api/v1/companies/c1/document-templates/t1/default", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, kTemplate);
    EXPECT_EQ(Json::parse(bodyOf(stored)).count("id"), 0u);
}

TEST(DocumentTemplatesTest, AnswersAndSignedOutList) {
    ClientFixture f;
    DocumentTemplateDataSource source(f.api);
    f.backend.on("GET", "/api/v1/companies/c/document-templates", Answer::rawJson("{}"));
    EXPECT_EQ(runTask(source.list(QStringLiteral("c"), DocumentTemplateType::quote)).value->size(), 0);
    f.backend.on("GET", "/api/v1/companies/c/document-templates", Answer::rawJson(R"({"data": {"a": 1}})"));
    EXPECT_TRUE(
        runTask(source.list(QStringLiteral("c"), DocumentTemplateType::quote)).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/companies/c/document-templates/t/default", Answer::rawJson("{}"));
    EXPECT_TRUE(
        runTask(source.setDefault(QStringLiteral("c"), QStringLiteral("t"))).failedWith<NotFoundException>());

    // Signed out: an empty list, and the backend hears nothing.
    state::ProviderContainer container;
    const auto quotes = documentTemplatesProvider()(DocumentTemplateType::quote);
    f.backend.clearRequests();
    EXPECT_TRUE(settle(container, quotes).value().isEmpty());
    EXPECT_TRUE(f.backend.requests().isEmpty());
}

TEST(DiscountPresetRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<DiscountPresetRepository>(f.api);
    // clang-format off
    const std::vector<CallCase> rows = {
        {"list", ignoring<QList<DiscountPreset>>([=] { return repo->getDiscountPresets(); }),
         "GET", "/api/v1/discount-presets", "", ""},
        {"create without colour", ignoring<DiscountPreset>([=] { return repo->createDiscountPreset(QStringLiteral("Spring"), QStringLiteral("percentage"), 10); }),
         "POST", "/api/v1/discount-presets", "", R"({"name": "Spring", "type": "percentage", "value": 10.0, "is_active": true})"},
        {"create", ignoring<DiscountPreset>([=] { return repo->createDiscountPreset(QStringLiteral("Spring"), QStringLiteral("fixed"), 25.5, QStringLiteral("#ff0000"), false); }),
         "POST", "/api/v1/discount-presets", "", R"({"name": "Spring", "type": "fixed", "value": 25.5, "color": "#ff0000", "is_active": false})"},
        {"switch off", ignoring<DiscountPreset>([=] { return repo->updateDiscountPreset(QStringLiteral("d1"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, false); }),
         "PUT", "/api/v1/discount-presets/d1", "", R"({"is_active": false})"},
        {"edit", ignoring<DiscountPreset>([=] { return repo->updateDiscountPreset(QStringLiteral("d1"), QStringLiteral("S"), QStringLiteral("fixed"), 5.0, QStringLiteral("#000"), true); }),
         "PUT", "/api/v1/discount-presets/d1", "", R"({"name": "S", "type": "fixed", "value": 5.0, "color": "#000", "is_active": true})"},
        {"delete", ignoring<void>([=] { return repo->deleteDiscountPreset(QStringLiteral("d/1")); }),
         "DELETE", "/api/v1/discount-presets/d%2F1", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, kPreset);
}

TEST(DiscountPresetRepositoryTest, Answers) {
    ClientFixture f;
    DiscountPresetRepository repo(f.api);
    f.backend.on("GET", "/api/v1/discount-presets", Answer::rawJson("{}"));
    EXPECT_EQ(runTask(repo.getDiscountPresets()).value->size(), 0);
    f.backend.on("GET", "/api/v1/discount-presets", Answer::rawJson(R"({"data": {"id": "d1"}})"));
    EXPECT_TRUE(runTask(repo.getDiscountPresets()).failedWith<JsonReadError>());
    // The screen reads the server's message from the transport error itself.
    f.backend.on("POST", "/api/v1/discount-presets", Answer::rawJson(R"({"message": "Name taken"})", 422));
    const auto refused = runTask(repo.createDiscountPreset(QStringLiteral("S"), QStringLiteral("fixed"), 1));
    EXPECT_TRUE(refused.failedWith<TransportError>()) << refused.failureText();
    f.backend.on("PUT", "/api/v1/discount-presets/d1", Answer::rawJson(kPreset));
    const auto updated = runTask(repo.updateDiscountPreset(QStringLiteral("d1"), QStringLiteral("S")));
    ASSERT_TRUE(updated.value) << updated.failureText();
    EXPECT_EQ(updated.value->name, QStringLiteral("Spring"));
}

}  // namespace
}  // namespace hm::test
