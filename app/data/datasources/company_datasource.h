#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/company.h"
#include "data/models/project/company_files.h"
#include "data/models/subdomain_check_result.h"

namespace hm {

// A logo or other image sent with a company form: its bytes and file name (none: a default name).
struct CompanyImage {
    QByteArray bytes;
    std::optional<QString> fileName;
};

// The company's own records under "/companies/": profile (JSON, or a multipart form when logos travel
// with it), portal subdomain check, next document numbers, deletion, media library, files, portal preview
// token and custom roles; and the permission catalogue.
class CompanyDataSource : public BaseDataSource {
public:
    explicit CompanyDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<Company> getCompany(qint64 companyId) const;
    QCoro::Task<Company> createCompany(Json data, std::optional<CompanyImage> logo) const;
    // Sent as a multipart POST with "_method" = "PUT" when a logo travels or the dashboard logo is removed.
    QCoro::Task<Company> updateCompany(qint64 companyId, Json data, std::optional<CompanyImage> logo,
                                       std::optional<CompanyImage> dashboardLogo,
                                       bool removeDashboardLogo) const;
    QCoro::Task<SubdomainCheckResult> checkSubdomain(std::optional<QString> companyName,
                                                     std::optional<QString> subdomain) const;
    QCoro::Task<Json> getNextDocumentNumbers(qint64 companyId) const;
    QCoro::Task<Json> requestCompanyDeletion(qint64 companyId) const;
    QCoro::Task<void> cancelCompanyDeletion(qint64 companyId) const;
    // The stored media item.
    QCoro::Task<Json> uploadMedia(QString companyId, QString collection, QByteArray bytes,
                                  QString fileName) const;
    QCoro::Task<void> deleteMedia(QString companyId, int mediaId) const;
    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId) const;
    QCoro::Task<Json> getPortalPreviewToken(qint64 companyId) const;
    QCoro::Task<Json> createCustomRole(QString companyId, QString name, QString description,
                                       Json permissionsMap, Json metadata) const;
    QCoro::Task<Json> updateCustomRole(QString companyId, QString roleId, QString name, QString description,
                                       Json permissionsMap, Json metadata) const;
    QCoro::Task<void> deleteCustomRole(QString companyId, QString roleId) const;
    QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId) const;
    // The catalogue object under "data" (empty when absent).
    QCoro::Task<Json> fetchPermissionCatalog(std::optional<QString> companyId) const;

    // The company form: booleans as "1"/"0", nested objects as key[sub] fields, lists of plain values as
    // repeated fields, nested lists and objects in lists as key[index]; then the logo files.
    static MultipartBody buildCompanyForm(const Json& data, const std::optional<QString>& method,
                                          const std::optional<CompanyImage>& logo,
                                          const std::optional<CompanyImage>& dashboardLogo,
                                          bool removeDashboardLogo);
    // The content type the backend expects for an uploaded file name.
    static QByteArray contentTypeFor(const QString& fileName);
    // The company object of an answer ("company", else "data", else the body), with "logo_url" as "logo".
    static Company parseCompany(const Json& body);
};

const state::Provider<std::shared_ptr<CompanyDataSource>>& companyDataSourceProvider();

}  // namespace hm
