#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// The change events of a job, on the direct road: answers stay maps, failures stay the HTTP client's
// TransportError (shown through changeEventError).
class ChangeEventsRepository {
public:
    explicit ChangeEventsRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> show(QString projectId, QString id) const;
    // Without an id a new event is posted; with one the event is patched.
    QCoro::Task<Json> save(QString projectId, std::optional<QString> id, Json body) const;
    QCoro::Task<Json> voidEvent(QString projectId, QString id) const;
    // `confirmedByUser` is the user's answer to the page's confirmation, sent as it is.
    QCoro::Task<Json> convertClient(QString projectId, QString id, bool confirmedByUser) const;
    QCoro::Task<Json> requestQuote(QString projectId, QString id, Json body) const;
    QCoro::Task<Json> convertSub(QString projectId, QString id, QString rfq,
                                 std::optional<QString> subcontract, bool confirmedByUser) const;
    QCoro::Task<Json> upload(QString projectId, QString id, QByteArray bytes, QString filename) const;
    QCoro::Task<Json> removeFile(QString projectId, QString id, QString file) const;
    QCoro::Task<QList<Json>> subcontracts(QString projectId) const;
    QCoro::Task<QList<Json>> rfis(QString projectId) const;
    QCoro::Task<QList<Json>> observations(QString projectId) const;

private:
    std::shared_ptr<HttpClient> client_;
};

// The text the change-event screens show for a failure, or `fallback`.
QString changeEventError(std::exception_ptr error, const QString& fallback);

const state::Provider<std::shared_ptr<ChangeEventsRepository>>& changeEventsRepositoryProvider();

}  // namespace hm
