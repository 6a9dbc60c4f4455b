#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's time-and-material tickets: extra work signed on site and converted into an invoice or a change
// order. Tickets stay maps.
class TmTicketsDataSource : public BaseDataSource {
public:
    explicit TmTicketsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> open(QString projectId, QString clientToken) const;
    QCoro::Task<Json> options(QString projectId) const;
    QCoro::Task<Json> show(QString projectId, QString id) const;
    QCoro::Task<Json> addLine(QString projectId, QString id, Json line) const;
    QCoro::Task<Json> update(QString projectId, QString id, QString description) const;
    QCoro::Task<Json> sign(QString projectId, QString id, QString signerName, QByteArray signature,
                           QString signerRole) const;
    // `confirmed` is the user's answer to the conversion dialog, sent as it is.
    QCoro::Task<Json> convert(QString projectId, QString id, QString destination, bool confirmed) const;
};

const state::Provider<std::shared_ptr<TmTicketsDataSource>>& tmTicketsDataSourceProvider();

}  // namespace hm
