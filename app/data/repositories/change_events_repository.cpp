#include "data/repositories/change_events_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString jobPath(const QString& projectId, const char* collection) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + QLatin1Char('/') +
           QLatin1String(collection);
}

QString eventPath(const QString& projectId, const QString& id, const QString& tail = {}) {
    return jobPath(projectId, "change-events/") + ApiConstants::segment(id) + tail;
}

}  // namespace

ChangeEventsRepository::ChangeEventsRepository(std::shared_ptr<HttpClient> client)
    : client_(std::move(client)) {}

QCoro::Task<QList<Json>> ChangeEventsRepository::list(QString projectId) const {
    auto call = sendDirect(client_, "GET", jobPath(projectId, "change-events"));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::show(QString projectId, QString id) const {
    auto call = sendDirect(client_, "GET", eventPath(projectId, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::save(QString projectId, std::optional<QString> id,
                                               Json body) const {
    auto call = id ? sendDirect(client_, "PATCH", eventPath(projectId, *id), std::move(body))
                   : sendDirect(client_, "POST", jobPath(projectId, "change-events"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::voidEvent(QString projectId, QString id) const {
    auto call = sendDirect(client_, "POST", eventPath(projectId, id, QStringLiteral("/void")));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::convertClient(QString projectId, QString id,
                                                        bool confirmedByUser) const {
    Json body = {{"confirmed_by_user", confirmedByUser}};
    auto call = sendDirect(client_, "POST", eventPath(projectId, id, QStringLiteral("/client-change-order")),
                           std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::requestQuote(QString projectId, QString id, Json body) const {
    auto call =
        sendDirect(client_, "POST", eventPath(projectId, id, QStringLiteral("/rfqs")), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::convertSub(QString projectId, QString id, QString rfq,
                                                     std::optional<QString> subcontract,
                                                     bool confirmedByUser) const {
    Json body = {{"confirmed_by_user", confirmedByUser}};
    if (subcontract) body["subcontract_id"] = subcontract->toStdString();
    const QString tail =
        QStringLiteral("/rfqs/") + ApiConstants::segment(rfq) + QStringLiteral("/sub-change-order");
    auto call = sendDirect(client_, "POST", eventPath(projectId, id, tail), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::upload(QString projectId, QString id, QByteArray bytes,
                                                 QString filename) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("file"), filename, bytes);
    auto call =
        sendDirect(client_, "POST", eventPath(projectId, id, QStringLiteral("/files")), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ChangeEventsRepository::removeFile(QString projectId, QString id, QString file) const {
    auto call = sendDirect(client_, "DELETE",
                           eventPath(projectId, id, QStringLiteral("/files/") + ApiConstants::segment(file)));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> ChangeEventsRepository::subcontracts(QString projectId) const {
    auto call = sendDirect(client_, "GET", jobPath(projectId, "subcontracts"));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<QList<Json>> ChangeEventsRepository::rfis(QString projectId) const {
    auto call = sendDirect(client_, "GET", jobPath(projectId, "rfis"));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<QList<Json>> ChangeEventsRepository::observations(QString projectId) const {
    auto call = sendDirect(client_, "GET", jobPath(projectId, "observations"));
    return answers::dataItemsOf(std::move(call));
}

QString changeEventError(std::exception_ptr error, const QString& fallback) {
    return answers::firstServerMessage(std::move(error), fallback);
}

const state::Provider<std::shared_ptr<ChangeEventsRepository>>& changeEventsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<ChangeEventsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<ChangeEventsRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
