#include "data/repositories/job_money_repository.h"

#include <QTimer>

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "core/state/ref.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString jobMoneyPath(const QString& projectId, const QString& tail) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + tail;
}

QCoro::Task<QList<Json>> codeRows(QCoro::Task<HttpResponse> call) {
    const Json data = co_await answers::dataMapOf(std::move(call));
    const Json* codes = ResponseEnvelope::find(data, "cost_codes");
    if (!codes || !codes->is_array()) ResponseEnvelope::typeFailure("cost_codes", "expected a list");
    co_return moneyRows(codes);
}

QCoro::Task<QList<Json>> impactRows(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return moneyRows(ResponseEnvelope::find(answers::body(response), "data"));
}

}  // namespace

JobMoneyRepository::JobMoneyRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

QCoro::Task<Json> JobMoneyRepository::summary(QString projectId) const {
    auto call = sendDirect(client_, "GET", jobMoneyPath(projectId, QStringLiteral("/money")));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> JobMoneyRepository::codes() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/cost-codes"), {},
                           QueryBuilder().add(QStringLiteral("library"), "all"));
    return codeRows(std::move(call));
}

QCoro::Task<void> JobMoneyRepository::write(QString projectId, QString path, Json body, bool confirmedByUser,
                                            QByteArray method) const {
    // The screens' paths hold further segments of their own (an id and an action), so `path` goes as built.
    Json sent = body.is_object() ? body : Json::object();
    sent["confirmed_by_user"] = confirmedByUser;
    auto call = sendDirect(client_, std::move(method),
                           jobMoneyPath(projectId, QStringLiteral("/money/") + path), std::move(sent));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> JobMoneyRepository::saveCode(Json body, std::optional<QString> id) const {
    auto call = id ? sendDirect(client_, "PUT", QStringLiteral("/cost-codes/") + ApiConstants::segment(*id),
                                std::move(body))
                   : sendDirect(client_, "POST", QStringLiteral("/cost-codes"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QList<Json>> JobMoneyRepository::scheduleImpacts(QString projectId) const {
    auto call =
        sendDirect(client_, "GET", jobMoneyPath(projectId, QStringLiteral("/change-order-schedule-impacts")));
    return impactRows(std::move(call));
}

QList<Json> moneyRows(const Json* value) {
    return ResponseEnvelope::list(value);
}

double moneyNumber(const Json* value) {
    if (!value || value->is_null()) return 0;
    if (value->is_number()) return value->get<double>();
    const QString text = value->is_string() ? QString::fromStdString(value->get<std::string>())
                                            : QString::fromStdString(value->dump());
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : 0;
}

const state::Provider<std::shared_ptr<JobMoneyRepository>>& jobMoneyRepositoryProvider() {
    static const state::Provider<std::shared_ptr<JobMoneyRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<JobMoneyRepository>(watchDirectClient(ref)); },
        {QStringLiteral("jobMoneyRepositoryProvider")});
    return provider;
}

const JobMoneyFamily& jobMoneyProvider() {
    static const JobMoneyFamily family(
        [](state::Ref& ref, const QString& projectId) {
            return ref.watch(jobMoneyRepositoryProvider())->summary(projectId);
        },
        {QStringLiteral("jobMoneyProvider"), true});
    return family;
}

const state::FutureProvider<QList<Json>>& jobCostCodesProvider() {
    static const state::FutureProvider<QList<Json>> provider(
        [](state::Ref& ref) { return ref.watch(jobMoneyRepositoryProvider())->codes(); },
        {QStringLiteral("jobCostCodesProvider"), true});
    return provider;
}

const ScheduleImpactsFamily& changeOrderScheduleImpactsProvider() {
    static const ScheduleImpactsFamily family(
        [](state::Ref& ref, const QString& projectId) {
            // One timer per built value: its expiry rebuilds the holder (and so starts the next one); a
            // rebuild or disposal first cancels it.
            auto timer = std::make_shared<QTimer>();
            timer->setSingleShot(true);
            state::Ref* self = &ref;
            QObject::connect(timer.get(), &QTimer::timeout, [self] {
                if (self->isActive()) self->invalidateSelf();
            });
            ref.onDispose([timer] { timer->stop(); });
            timer->start(kScheduleImpactsRefresh);
            return ref.watch(jobMoneyRepositoryProvider())->scheduleImpacts(projectId);
        },
        {QStringLiteral("changeOrderScheduleImpactsProvider"), true});
    return family;
}

}  // namespace hm
