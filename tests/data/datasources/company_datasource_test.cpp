#include "data/datasources/company_datasource.h"

#include <gtest/gtest.h>

#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/company_repository.h"
#include "data/repositories/current_company_id_state.h"

namespace hm::test {
namespace {

// The form's text fields as "name=value".
QStringList fieldsOf(const MultipartBody& form) {
    QStringList out;
    for (const MultipartBody::Field& field : form.fields()) out.append(field.name + u'=' + field.value);
    return out;
}

TEST(CompanyDataSourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<CompanyDataSource>(f.api);
    const Json data = {{"name", "Acme"}};
    const CompanyImage logo{"png-bytes", QStringLiteral("logo.png")};
    const Json perms = {{"quotes.view", true}};
    const Json meta = {{"icon", "star"}};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getCompany", ignoring<Company>([=] { return s->getCompany(12); }), "GET", "/api/v1/companies/12", "", ""},
        {"createCompany json", ignoring<Company>([=] { return s->createCompany(data, std::nullopt); }),
         "POST", "/api/v1/companies", "", R"({"name": "Acme"})"},
        {"createCompany form", ignoring<Company>([=] { return s->createCompany(data, logo); }),
         "POST", "/api/v1/companies", "", std::nullopt},
        {"updateCompany json", ignoring<Company>([=] { return s->updateCompany(12, data, std::nullopt, std::nullopt, false); }),
         "PUT", "/api/v1/companies/12", "", R"({"name": "Acme"})"},
        {"updateCompany remove dashboard logo", ignoring<Company>([=] { return s->updateCompany(12, data, std::nullopt, std::nullopt, true); }),
         "POST", "/api/v1/companies/12", "", std::nullopt},
        {"checkSubdomain only subdomain", ignoring<SubdomainCheckResult>([=] { return s->checkSubdomain(std::nullopt, QStringLiteral("acme")); }),
         "POST", "/api/v1/companies/check-subdomain", "", R"({"subdomain": "acme"})"},
        {"checkSubdomain both", ignoring<SubdomainCheckResult>([=] { return s->checkSubdomain(QStringLiteral("Acme"), QStringLiteral("acme")); }),
         "POST", "/api/v1/companies/check-subdomain", "", R"({"subdomain": "acme", "company_name": "Acme"})"},
        {"getNextDocumentNumbers", ignoring<Json>([=] { return s->getNextDocumentNumbers(12); }),
         "GET", "/api/v1/companies/12/next-document-numbers", "", ""},
        {"requestCompanyDeletion", ignoring<Json>([=] { return s->requestCompanyDeletion(12); }),
         "POST", "/api/v1/companies/12/request-deletion", "", ""},
        {"cancelCompanyDeletion", ignoring<void>([=] { return s->cancelCompanyDeletion(12); }),
         "POST", "/api/v1/companies/12/cancel-deletion", "", ""},
        {"uploadMedia", ignoring<Json>([=] { return s->uploadMedia("12", "gallery", "x", "a.png"); }),
         "POST", "/api/v1/companies/12/media", "", std::nullopt},
        {"deleteMedia", ignoring<void>([=] { return s->deleteMedia("12", 5); }), "DELETE", "/api/v1/companies/12/media/5", "", ""},
        {"getFiles", ignoring<CompanyFilesResponse>([=] { return s->getFiles("12"); }), "GET", "/api/v1/companies/12/files", "", ""},
        {"getPortalPreviewToken", ignoring<Json>([=] { return s->getPortalPreviewToken(12); }),
         "POST", "/api/v1/companies/12/portal-preview-token", "", ""},
        {"createCustomRole", ignoring<Json>([=] { return s->createCustomRole("12", "Lead", "", perms, meta); }),
         "POST", "/api/v1/companies/12/roles", "",
         R"({"name": "Lead", "description": "", "permissions_map": {"quotes.view": true}, "metadata": {"icon": "star"}})"},
        {"updateCustomRole", ignoring<Json>([=] { return s->updateCustomRole("12", "r/1", "Lead", "d", perms, meta); }),
         "PUT", "/api/v1/companies/12/roles/r%2F1", "",
         R"({"name": "Lead", "description": "d", "permissions_map": {"quotes.view": true}, "metadata": {"icon": "star"}})"},
        {"deleteCustomRole", ignoring<void>([=] { return s->deleteCustomRole("12", "r1"); }), "DELETE", "/api/v1/companies/12/roles/r1", "", ""},
        {"duplicateRole", ignoring<Json>([=] { return s->duplicateRole("12", "Copy", "r1"); }),
         "POST", "/api/v1/companies/12/roles/r1/duplicate", "", R"({"name": "Copy"})"},
        {"fetchPermissionCatalog company", ignoring<Json>([=] { return s->fetchPermissionCatalog(QStringLiteral("12")); }),
         "GET", "/api/v1/permissions/catalog", "company_id=12", ""},
        {"fetchPermissionCatalog none", ignoring<Json>([=] { return s->fetchPermissionCatalog(std::nullopt); }),
         "GET", "/api/v1/permissions/catalog", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(CompanyDataSourceTest, CompanyForm) {
    const Json data = {{"name", "Acme"},
                       {"active", true},
                       {"taxed", false},
                       {"note", nullptr},
                       {"address", {{"city", "Rio"}, {"zip", "1"}}},
                       {"tags", {"a", "b"}},
                       {"hours", {{{"day", 1}}}}};
    const MultipartBody form =
        CompanyDataSource::buildCompanyForm(data, QStringLiteral("PUT"), CompanyImage{"x", std::nullopt},
                                            CompanyImage{"y", QStringLiteral("d.PNG")}, true);
    EXPECT_EQ(fieldsOf(form),
              (QStringList{"name=Acme", "active=1", "taxed=0", "note=", "address[city]=Rio", "address[zip]=1",
                           "tags=a", "tags=b", "hours[0][day]=1", "_method=PUT", "remove_dashboard_logo=1"}));
    ASSERT_EQ(form.files().size(), 2);
    EXPECT_EQ(form.files()[0].name, QStringLiteral("logo"));
    EXPECT_EQ(form.files()[0].filename, QStringLiteral("logo.jpg"));
    EXPECT_EQ(form.files()[0].contentType, "image/jpeg");
    EXPECT_EQ(form.files()[1].name, QStringLiteral("dashboard_logo"));
    EXPECT_EQ(form.files()[1].contentType, "image/png");

    const std::vector<std::pair<QString, QByteArray>> types = {
        {"a.JPEG", "image/jpeg"},
        {"b.webp", "image/webp"},
        {"c.gif", "image/gif"},
        {"d.pdf", "application/pdf"},
        {"e.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"f.txt", "text/plain"},
        {"noext", "application/octet-stream"},
        {"g.csv", "application/octet-stream"},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(CompanyDataSource::contentTypeFor(name), type) << name.toStdString();
}

TEST(CompanyDataSourceTest, AnswerShapes) {
    // "logo_url" wins over "logo" when it has a value; "company" before "data" before the body.
    const Company fromUrl = CompanyDataSource::parseCompany(
        Json::parse(R"({"company": {"id": 1, "name": "A", "logo": "old", "logo_url": "new"}})"));
    EXPECT_EQ(fromUrl.logo, QStringLiteral("new"));
    const Company keep = CompanyDataSource::parseCompany(
        Json::parse(R"({"data": {"id": 1, "name": "A", "logo": "old", "logo_url": ""}})"));
    EXPECT_EQ(keep.logo, QStringLiteral("old"));
    for (const char* bad : {"[1]", "\"text\"", R"({"company": 3})"}) {
        try {
            (void)CompanyDataSource::parseCompany(Json::parse(bad));
            ADD_FAILURE() << bad;
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid company response format"));
        }
    }

    ClientFixture f;
    CompanyDataSource s(f.api);
    f.backend.on("POST", "/api/v1/companies/check-subdomain",
                 Answer::rawJson(R"({"data": {"subdomain": "x"}})"));
    const auto check = runTask(s.checkSubdomain(std::nullopt, QStringLiteral("x")));
    ASSERT_TRUE(check.value) << check.failureText();
    EXPECT_FALSE(check.value->available);
    f.backend.on("POST", "/api/v1/companies/check-subdomain", Answer::rawJson("[]"));
    EXPECT_EQ(runTask(s.checkSubdomain(std::nullopt, QStringLiteral("x"))).failureText(),
              "Invalid response format");

    struct Case {
        const char* name;
        QByteArray method;
        QString path;
        Answer answer;
        std::function<QCoro::Task<void>()> call;
        std::string failure;  // empty: succeeds
    };
    const std::vector<Case> cases = {
        {"media upload refused", "POST", "/api/v1/companies/1/media",
         Answer::rawJson(R"({"success": false})"),
         ignoring<Json>([&] { return s.uploadMedia("1", "c", "x", "a.png"); }), "Upload failed"},
        {"media upload message", "POST", "/api/v1/companies/1/media",
         Answer::rawJson(R"({"message": "Too big"})"),
         ignoring<Json>([&] { return s.uploadMedia("1", "c", "x", "a.png"); }), "Too big"},
        {"media delete empty body", "DELETE", "/api/v1/companies/1/media/2", Answer::empty(204),
         ignoring<void>([&] { return s.deleteMedia("1", 2); }), ""},
        {"media delete refused", "DELETE", "/api/v1/companies/1/media/2",
         Answer::rawJson(R"({"success": false})"), ignoring<void>([&] { return s.deleteMedia("1", 2); }),
         "Delete failed"},
        {"files without success", "GET", "/api/v1/companies/1/files", Answer::rawJson(R"({"data": {}})"),
         ignoring<CompanyFilesResponse>([&] { return s.getFiles("1"); }), "Invalid files response format"},
        {"preview token list", "POST", "/api/v1/companies/1/portal-preview-token", Answer::rawJson("[]"),
         ignoring<Json>([&] { return s.getPortalPreviewToken(1); }), "Invalid response format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.backend.on(c.method, c.path, c.answer);
        const std::exception_ptr failure = taskFailure(c.call());
        if (c.failure.empty()) {
            EXPECT_FALSE(failure);
        } else {
            const auto error = appFailure(failure);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->message().toStdString(), c.failure);
        }
    }
    f.backend.on("POST", "/api/v1/companies/1/media",
                 Answer::rawJson(R"({"success": true, "data": {"media": {"id": 9}}})"));
    EXPECT_EQ(*runTask(s.uploadMedia("1", "c", "x", "a.png")).value, Json::parse(R"({"id": 9})"));
    f.backend.on("POST", "/api/v1/companies/1/roles", Answer::rawJson(R"({"message": "ok"})"));
    const auto role = runTask(s.createCustomRole("1", "n", "d", Json::object(), Json::object()));
    EXPECT_TRUE(role.failure && !role.failedWith<AppException>());
}

TEST(CompanyRepositoryTest, CatalogueIsCachedPerCompanyUntilARoleChanges) {
    ClientFixture f;
    CompanyRepository repo(std::make_shared<CompanyDataSource>(f.api));
    f.backend.on("GET", "/api/v1/permissions/catalog",
                 Answer::rawJson(R"({"data": {"locked_permissions": ["team.manage"]}})"));
    f.backend.on("DELETE", "/api/v1/companies/A/roles/r1", Answer::rawJson("{}"));
    f.backend.on("DELETE", "/api/v1/companies/A/roles/r2", Answer::rawJson("{}", 500));
    const auto count = [&] { return f.backend.requestsTo("GET", "/api/v1/permissions/catalog").size(); };

    const auto first = runTask(repo.getPermissionCatalog(QStringLiteral("A")));
    ASSERT_TRUE(first.value) << first.failureText();
    EXPECT_EQ(first.value->lockedPermissions, QStringList{"team.manage"});
    ASSERT_FALSE(runTask(repo.getPermissionCatalog(QStringLiteral("A"))).failure);
    EXPECT_EQ(count(), 1);
    // Another company's catalogue is never handed out from the cache.
    ASSERT_FALSE(runTask(repo.getPermissionCatalog(QStringLiteral("B"))).failure);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(f.backend.lastRequest().query, (QueryParameters{{"company_id", "B"}}));

    // A failed role change keeps the cache; a successful one empties it.
    EXPECT_TRUE(taskFailure(repo.deleteCustomRole("A", "r2")));
    ASSERT_FALSE(runTask(repo.getPermissionCatalog(QStringLiteral("B"))).failure);
    EXPECT_EQ(count(), 2);
    ASSERT_FALSE(taskFailure(repo.deleteCustomRole("A", "r1")));
    ASSERT_FALSE(runTask(repo.getPermissionCatalog(QStringLiteral("B"))).failure);
    EXPECT_EQ(count(), 3);
}

// A company switch or a sign-out changes the company id, which gives a fresh repository: no catalogue of the
// previous company survives it.
TEST(CompanyRepositoryTest, ACompanySwitchStartsWithAnEmptyCatalogue) {
    resetNetworkState();
    state::ProviderContainer container;
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("A"));
    const std::shared_ptr<CompanyRepository> first = container.read(companyRepositoryProvider());
    EXPECT_EQ(container.read(companyRepositoryProvider()), first);
    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("B"));
    const std::shared_ptr<CompanyRepository> switched = container.read(companyRepositoryProvider());
    EXPECT_NE(switched, first);
    container.notifier(currentCompanyIdProvider)->setCompanyId(std::nullopt);
    EXPECT_NE(container.read(companyRepositoryProvider()), switched);
}

}  // namespace
}  // namespace hm::test
