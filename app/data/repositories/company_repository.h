#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/company_datasource.h"
#include "data/models/permission_catalog.h"

namespace hm {

// The road of screens and notifiers to CompanyDataSource. It keeps the permission catalogue of one company:
// a catalogue is handed out again only for the company it was read for, a role change empties it, and the
// holder builds a fresh repository (an empty cache) when the signed-in company changes or the user signs
// out.
class CompanyRepository {
public:
    explicit CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource);

    QCoro::Task<Company> getCompany(qint64 companyId) const;
    QCoro::Task<Company> createCompany(Json data, std::optional<CompanyImage> logo) const;
    QCoro::Task<Company> updateCompany(qint64 companyId, Json data, std::optional<CompanyImage> logo,
                                       std::optional<CompanyImage> dashboardLogo,
                                       bool removeDashboardLogo) const;
    QCoro::Task<SubdomainCheckResult> checkSubdomain(std::optional<QString> companyName,
                                                     std::optional<QString> subdomain) const;
    QCoro::Task<Json> getNextDocumentNumbers(qint64 companyId) const;
    QCoro::Task<Json> requestCompanyDeletion(qint64 companyId) const;
    QCoro::Task<void> cancelCompanyDeletion(qint64 companyId) const;
    QCoro::Task<Json> uploadMedia(QString companyId, QString collection, QByteArray bytes,
                                  QString fileName) const;
    QCoro::Task<void> deleteMedia(QString companyId, int mediaId) const;
    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId) const;
    QCoro::Task<Json> getPortalPreviewToken(qint64 companyId) const;
    QCoro::Task<Json> createCustomRole(QString companyId, QString name, QString description,
                                       Json permissionsMap, Json metadata);
    QCoro::Task<Json> updateCustomRole(QString companyId, QString roleId, QString name, QString description,
                                       Json permissionsMap, Json metadata);
    QCoro::Task<void> deleteCustomRole(QString companyId, QString roleId);
    QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId);
    QCoro::Task<PermissionCatalog> getPermissionCatalog(std::optional<QString> companyId = std::nullopt);
    void clearPermissionCatalog();

private:
    struct CachedCatalog {
        std::optional<QString> companyId;
        PermissionCatalog catalog;
    };

    std::shared_ptr<CompanyDataSource> dataSource_;
    std::optional<CachedCatalog> cache_;
};

const state::Provider<std::shared_ptr<CompanyRepository>>& companyRepositoryProvider();

}  // namespace hm
