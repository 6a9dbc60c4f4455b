#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/field/daily_log_day.h"

namespace hm {

// A job's daily log (one per job and "yyyy-MM-dd" day), the office's list of today's logs and quick capture.
class DailyLogDataSource : public BaseDataSource {
public:
    explicit DailyLogDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<DailyLogDay> show(QString projectId, QString date) const;
    // `changes` is any subset of the log's keys, sent as it is.
    QCoro::Task<DailyLogDay> save(QString projectId, QString date, Json changes) const;
    QCoro::Task<DailyLogDay> sign(QString projectId, QString date) const;
    QCoro::Task<DailyLogDay> dictate(QString projectId, QString date, QString text) const;
    QCoro::Task<DailyLogDay> copyPrevious(QString projectId, QString date) const;
    QCoro::Task<QString> clientSummary(QString projectId, QString date) const;
    QCoro::Task<std::map<QString, QString>> translation(QString projectId, QString date, QString lang) const;
    QCoro::Task<QByteArray> pdf(QString projectId, QString date, QString lang) const;
    QCoro::Task<QList<Json>> today() const;
    // A photo or a text that the backend classifies into a record of a job.
    QCoro::Task<Json> classify(std::optional<QByteArray> photo, std::optional<QString> photoName,
                               std::optional<QString> projectId, std::optional<QString> text) const;
    QCoro::Task<Json> commit(Json body) const;
};

// A job's field records (observations, permits, transmittals), one set of operations per collection.
class FieldRecordsDataSource : public BaseDataSource {
public:
    explicit FieldRecordsDataSource(std::shared_ptr<ApiClient> client);

    // One page: "items" and "next_page".
    QCoro::Task<Json> list(QString projectId, QString collection, int page) const;
    QCoro::Task<Json> show(QString projectId, QString collection, QString id) const;
    QCoro::Task<Json> options(QString projectId) const;
    // Without an id a new record is posted; with one it is patched.
    QCoro::Task<Json> save(QString projectId, QString collection, std::optional<QString> id, Json body) const;
    QCoro::Task<Json> send(QString projectId, QString transmittalId, Json body) const;
};

const state::Provider<std::shared_ptr<DailyLogDataSource>>& dailyLogDataSourceProvider();
const state::Provider<std::shared_ptr<FieldRecordsDataSource>>& fieldRecordsDataSourceProvider();

}  // namespace hm
