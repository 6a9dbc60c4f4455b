#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's bid packages: scopes of work sent to several suppliers for bids. Answers stay maps.
class BidPackagesDataSource : public BaseDataSource {
public:
    explicit BidPackagesDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> get(QString projectId, QString id) const;
    QCoro::Task<Json> create(QString projectId, Json data) const;
    // "invite", "award" (the caller puts the user's "confirmed_by_user" in the body) or "void".
    QCoro::Task<Json> action(QString projectId, QString id, QString action, Json body) const;
    QCoro::Task<Json> upload(QString projectId, QString id, QByteArray bytes, QString name) const;
    QCoro::Task<Json> removeFile(QString projectId, QString id, QString fileId) const;

private:
    static QString base(const QString& projectId, const QString& id = {});
};

const state::Provider<std::shared_ptr<BidPackagesDataSource>>& bidPackagesDataSourceProvider();

}  // namespace hm
