#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/models/integration/companycam_connection.h"

namespace hm {

class HttpClient;

// The company's link to CompanyCam on the direct road: status and settings, connecting with an access
// token, disconnecting and the one-time archive import. Answers of an unexpected shape give the default
// connection or no import; only transport failures fail.
class CompanyCamDatasource {
public:
    explicit CompanyCamDatasource(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<CompanyCamConnection> getStatus() const;
    // The connection as the backend answers it (the default, not connected, when it sends none); callers
    // reload the status afterwards.
    QCoro::Task<CompanyCamConnection> connectWithToken(QString accessToken) const;
    QCoro::Task<void> disconnect() const;
    // Only the flags given travel; gives the settings as the backend saved them.
    QCoro::Task<CompanyCamConnection> updateSettings(std::optional<bool> autoCreateProjects,
                                                     std::optional<bool> autoImportPhotos) const;
    QCoro::Task<void> startArchiveImport() const;
    // The import's state ("status", "totals", the error), or none when no import has run.
    QCoro::Task<std::optional<Json>> getArchiveImport() const;

    static CompanyCamConnection connectionOf(const Json& body);

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<CompanyCamDatasource>>& companyCamDatasourceProvider();

}  // namespace hm
