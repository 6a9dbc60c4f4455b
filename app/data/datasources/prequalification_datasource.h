#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// The prequalification questionnaire of suppliers and subcontractors. Answers stay maps.
class PrequalificationDataSource : public BaseDataSource {
public:
    explicit PrequalificationDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> supplier(QString supplierId) const;
    QCoro::Task<Json> send(QString supplierId, QString token) const;
    QCoro::Task<Json> review(QString supplierId, QString id, Json body) const;
    QCoro::Task<Json> saveForm(Json questions) const;
    QCoro::Task<Json> resetForm() const;
    // No threshold clears it (sent as null).
    QCoro::Task<Json> saveSettings(std::optional<double> threshold) const;
};

const state::Provider<std::shared_ptr<PrequalificationDataSource>>& prequalificationDataSourceProvider();

}  // namespace hm
