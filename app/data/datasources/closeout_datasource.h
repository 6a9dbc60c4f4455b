#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's closeout packages: generated for a date range and language, shared with the client, downloaded.
class CloseoutDataSource : public BaseDataSource {
public:
    explicit CloseoutDataSource(std::shared_ptr<ApiClient> client);

    // {"data": [...]} and {"data": {"items": [...]}} both give the packages.
    QCoro::Task<QList<Json>> list(QString projectId) const;
    // "from" and "to" are sent only when not empty; the token stays the same across retries of one package.
    QCoro::Task<Json> create(QString projectId, QString token, QString from, QString lang, QString to) const;
    QCoro::Task<Json> share(QString projectId, QString id, bool share) const;
    QCoro::Task<QByteArray> download(QString projectId, QString id) const;
};

const state::Provider<std::shared_ptr<CloseoutDataSource>>& closeoutDataSourceProvider();

}  // namespace hm
