#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// The meetings of a job with their minutes and action items, and the job's directory of people. Maps.
class MeetingsDataSource : public BaseDataSource {
public:
    explicit MeetingsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> show(QString projectId, QString id) const;
    QCoro::Task<Json> directory(QString projectId) const;
    QCoro::Task<Json> create(QString projectId, Json body) const;
    QCoro::Task<Json> update(QString projectId, QString id, Json changes) const;
    QCoro::Task<Json> addItem(QString projectId, QString id, Json item) const;
    QCoro::Task<Json> updateItem(QString projectId, QString id, QString itemId, Json changes) const;
    QCoro::Task<QByteArray> pdf(QString projectId, QString id, QString lang) const;
};

// The company's online booking settings, read and saved as one object.
class BookingSettingsDataSource : public BaseDataSource {
public:
    explicit BookingSettingsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> get() const;
    // Gives the settings as the backend saved them.
    QCoro::Task<Json> update(Json settings) const;
};

const state::Provider<std::shared_ptr<MeetingsDataSource>>& meetingsDataSourceProvider();
const state::Provider<std::shared_ptr<BookingSettingsDataSource>>& bookingSettingsDataSourceProvider();

}  // namespace hm
