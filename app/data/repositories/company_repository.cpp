#include "data/repositories/company_repository.h"

#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

CompanyRepository::CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {}

QCoro::Task<Company> CompanyRepository::getCompany(qint64 companyId) const {
    Company company = co_await dataSource_->getCompany(companyId);
    co_return company;
}

QCoro::Task<Company> CompanyRepository::createCompany(Json data, std::optional<CompanyImage> logo) const {
    Company company = co_await dataSource_->createCompany(std::move(data), std::move(logo));
    co_return company;
}

QCoro::Task<Company> CompanyRepository::updateCompany(qint64 companyId, Json data,
                                                      std::optional<CompanyImage> logo,
                                                      std::optional<CompanyImage> dashboardLogo,
                                                      bool removeDashboardLogo) const {
    Company company = co_await dataSource_->updateCompany(companyId, std::move(data), std::move(logo),
                                                          std::move(dashboardLogo), removeDashboardLogo);
    co_return company;
}

QCoro::Task<SubdomainCheckResult> CompanyRepository::checkSubdomain(std::optional<QString> companyName,
                                                                    std::optional<QString> subdomain) const {
    SubdomainCheckResult result =
        co_await dataSource_->checkSubdomain(std::move(companyName), std::move(subdomain));
    co_return result;
}

QCoro::Task<Json> CompanyRepository::getNextDocumentNumbers(qint64 companyId) const {
    Json numbers = co_await dataSource_->getNextDocumentNumbers(companyId);
    co_return numbers;
}

QCoro::Task<Json> CompanyRepository::requestCompanyDeletion(qint64 companyId) const {
    Json answer = co_await dataSource_->requestCompanyDeletion(companyId);
    co_return answer;
}

QCoro::Task<void> CompanyRepository::cancelCompanyDeletion(qint64 companyId) const {
    co_await dataSource_->cancelCompanyDeletion(companyId);
}

QCoro::Task<Json> CompanyRepository::uploadMedia(QString companyId, QString collection, QByteArray bytes,
                                                 QString fileName) const {
    Json media = co_await dataSource_->uploadMedia(std::move(companyId), std::move(collection),
                                                   std::move(bytes), std::move(fileName));
    co_return media;
}

QCoro::Task<void> CompanyRepository::deleteMedia(QString companyId, int mediaId) const {
    co_await dataSource_->deleteMedia(std::move(companyId), mediaId);
}

QCoro::Task<CompanyFilesResponse> CompanyRepository::getFiles(QString companyId) const {
    CompanyFilesResponse files = co_await dataSource_->getFiles(std::move(companyId));
    co_return files;
}

QCoro::Task<Json> CompanyRepository::getPortalPreviewToken(qint64 companyId) const {
    Json token = co_await dataSource_->getPortalPreviewToken(companyId);
    co_return token;
}

QCoro::Task<Json> CompanyRepository::createCustomRole(QString companyId, QString name, QString description,
                                                      Json permissionsMap, Json metadata) {
    Json role =
        co_await dataSource_->createCustomRole(std::move(companyId), std::move(name), std::move(description),
                                               std::move(permissionsMap), std::move(metadata));
    clearPermissionCatalog();
    co_return role;
}

QCoro::Task<Json> CompanyRepository::updateCustomRole(QString companyId, QString roleId, QString name,
                                                      QString description, Json permissionsMap,
                                                      Json metadata) {
    Json role = co_await dataSource_->updateCustomRole(std::move(companyId), std::move(roleId),
                                                       std::move(name), std::move(description),
                                                       std::move(permissionsMap), std::move(metadata));
    clearPermissionCatalog();
    co_return role;
}

QCoro::Task<void> CompanyRepository::deleteCustomRole(QString companyId, QString roleId) {
    co_await dataSource_->deleteCustomRole(std::move(companyId), std::move(roleId));
    clearPermissionCatalog();
}

QCoro::Task<Json> CompanyRepository::duplicateRole(QString companyId, QString name, QString roleId) {
    Json role = co_await dataSource_->duplicateRole(std::move(companyId), std::move(name), std::move(roleId));
    clearPermissionCatalog();
    co_return role;
}

QCoro::Task<PermissionCatalog> CompanyRepository::getPermissionCatalog(std::optional<QString> companyId) {
    // Another company's catalogue would show its custom roles and locks here.
    if (cache_ && cache_->companyId == companyId) co_return PermissionCatalog(cache_->catalog);
    const Json data = co_await dataSource_->fetchPermissionCatalog(companyId);
    PermissionCatalog catalog = PermissionCatalog::fromJson(data);
    cache_ = CachedCatalog{companyId, catalog};
    co_return catalog;
}

void CompanyRepository::clearPermissionCatalog() {
    cache_.reset();
}

const state::Provider<std::shared_ptr<CompanyRepository>>& companyRepositoryProvider() {
    static const state::Provider<std::shared_ptr<CompanyRepository>> provider(
        [](state::Ref& ref) {
            // Watched so a company switch or a sign-out starts with an empty catalogue cache.
            (void)ref.watch(currentCompanyIdProvider);
            return std::make_shared<CompanyRepository>(ref.watch(companyDataSourceProvider()));
        },
        {QStringLiteral("companyRepositoryProvider")});
    return provider;
}

}  // namespace hm
