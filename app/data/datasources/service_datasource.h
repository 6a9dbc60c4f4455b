#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/field/service_call.h"

namespace hm {

// Service calls at a client's site: dispatch, on-the-way text, arrival, completion, billing, the day's board.
class ServiceDataSource : public BaseDataSource {
public:
    struct Dispatched {
        ServiceCall call;
        QStringList conflicts;
    };
    struct OnTheWay {
        ServiceCall call;
        QString sms;  // the outcome code of the text to the client, "" when none
    };
    struct Completed {
        ServiceCall call;
        std::optional<ServiceCall> nextCall;  // the next visit of a recurring call
    };

    explicit ServiceDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::vector<ServiceCall>> list(QString statuses, bool mine = false) const;
    QCoro::Task<ServiceCall> get(QString id) const;
    QCoro::Task<ServiceCall> create(Json body) const;
    QCoro::Task<Dispatched> dispatch(QString id, Json body) const;
    QCoro::Task<OnTheWay> onTheWay(QString id) const;
    QCoro::Task<ServiceCall> arrive(QString id, Json body) const;
    QCoro::Task<Completed> complete(QString id, Json body) const;
    QCoro::Task<ServiceCall> cancel(QString id) const;
    // The id of the job the call was turned into.
    QCoro::Task<QString> toJob(QString id) const;
    // One line per (description, unit price), each with quantity 1.
    QCoro::Task<ServiceCall> invoice(ServiceCall call, QList<QPair<QString, double>> lines) const;
    QCoro::Task<QString> paymentLink(QString id) const;
    QCoro::Task<void> sign(QString activityId, QString signature, QString customerName) const;
    QCoro::Task<Json> day(QString date) const;
    QCoro::Task<Json> route(QString date) const;
};

// Maintenance plans and memberships, equipment at the client's sites and the site page.
class ServicePlansDataSource : public BaseDataSource {
public:
    explicit ServicePlansDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> plans() const;
    QCoro::Task<Json> savePlan(std::optional<QString> id, Json body) const;
    QCoro::Task<void> retirePlan(QString id) const;
    // The number of plans updated.
    QCoro::Task<qint64> adjustPrices(double percent) const;
    QCoro::Task<QString> signupLink(QString planId, QString clientId) const;
    QCoro::Task<QList<Json>> memberships() const;
    QCoro::Task<Json> cancelMembership(QString id) const;
    QCoro::Task<QList<Json>> equipment(std::optional<QString> addressKey, QString clientId) const;
    QCoro::Task<Json> saveEquipment(std::optional<QString> id, Json body) const;
    // No equipment leaves the call without a unit (sent as null).
    QCoro::Task<void> setCallEquipment(QString callId, std::optional<QString> equipmentId) const;
    QCoro::Task<Json> readLabel(QByteArray photo, QString filename) const;
    QCoro::Task<Json> site(QString key) const;
};

const state::Provider<std::shared_ptr<ServiceDataSource>>& serviceDataSourceProvider();
const state::Provider<std::shared_ptr<ServicePlansDataSource>>& servicePlansDataSourceProvider();

}  // namespace hm
