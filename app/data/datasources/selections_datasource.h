#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's client selections and their options. Answers stay maps.
class SelectionsDataSource : public BaseDataSource {
public:
    explicit SelectionsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> show(QString projectId, QString id) const;
    QCoro::Task<Json> create(QString projectId, Json body) const;
    QCoro::Task<Json> update(QString projectId, QString id, Json body) const;
    QCoro::Task<Json> send(QString projectId, QString id) const;
    // The fields in order, plus the photo part ("option.jpg" when no name is given).
    QCoro::Task<Json> addOption(QString projectId, QString id, QList<QPair<QString, QString>> fields,
                                std::optional<QByteArray> photo, std::optional<QString> photoName) const;
    QCoro::Task<Json> deleteOption(QString projectId, QString id, QString option) const;
};

const state::Provider<std::shared_ptr<SelectionsDataSource>>& selectionsDataSourceProvider();

}  // namespace hm
