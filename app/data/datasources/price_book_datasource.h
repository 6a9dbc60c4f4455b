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

// The flat-rate price book, the company budget, good-better-best proposals and the card-fee lookups.
// Answers stay maps.
class PriceBookDataSource : public BaseDataSource {
public:
    explicit PriceBookDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> list(QString q, std::optional<QString> category = std::nullopt, bool all = false) const;
    QCoro::Task<Json> saveSettings(Json data) const;
    // The number of prices changed.
    QCoro::Task<qint64> adjust(std::optional<QString> category, double percent) const;
    // `map` pairs a field key with the chosen column header, in order.
    QCoro::Task<Json> importCsv(QByteArray bytes, QString name,
                                QList<QPair<QString, QString>> map = {}) const;
    QCoro::Task<Json> saveTask(std::optional<QString> id, Json data) const;
    QCoro::Task<void> deleteTask(QString id) const;
    QCoro::Task<Json> budget() const;
    QCoro::Task<Json> previewBudget(Json data) const;
    QCoro::Task<Json> saveBudget(Json data) const;
    QCoro::Task<Json> createProposal(Json data) const;
    QCoro::Task<Json> updateProposal(QString id, Json data) const;
    QCoro::Task<Json> quote(QString id) const;
    QCoro::Task<Json> accept(QString id, Json selectedOptions, QString name, QString signature) const;
    QCoro::Task<QString> link(QString id) const;
    QCoro::Task<Json> feePreview(double amount) const;
    QCoro::Task<Json> payout(QString id) const;
};

const state::Provider<std::shared_ptr<PriceBookDataSource>>& priceBookDataSourceProvider();

}  // namespace hm
