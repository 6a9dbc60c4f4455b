#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's drawing set: sheets with revisions and their mark-ups. Answers stay maps.
class DrawingsDataSource : public BaseDataSource {
public:
    explicit DrawingsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> sheets(QString projectId) const;
    QCoro::Task<Json> sheet(QString projectId, QString sheetId, std::optional<QString> revisionId) const;
    // The proposed sheets of a stored PDF, one per page.
    QCoro::Task<QList<Json>> names(QString projectId, QString projectFileId) const;
    QCoro::Task<QList<Json>> upload(QString projectId, Json body) const;
    QCoro::Task<Json> addMarkup(QString projectId, QString revisionId, Json markup) const;
    QCoro::Task<void> deleteMarkup(QString projectId, QString markupId) const;
    QCoro::Task<QList<Json>> links(QString projectId, QString rfiId) const;
};

// A job's spec books: the backend proposes the submittals each book section calls for, line by line.
class SpecBookDataSource : public BaseDataSource {
public:
    explicit SpecBookDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> index(QString projectId) const;
    QCoro::Task<Json> propose(QString projectId, Json body) const;
    QCoro::Task<Json> confirm(QString projectId, QString bookId, QString lineId, QString clientToken) const;
    QCoro::Task<Json> skip(QString projectId, QString bookId, QString lineId) const;
};

// A job's requests for information ("rfis") and submittals ("submittals"), with optimistic versions; a 409
// answer to a change is a version conflict.
class JobDocumentsDataSource : public BaseDataSource {
public:
    explicit JobDocumentsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> options(QString projectId) const;
    QCoro::Task<Json> list(QString projectId, QString kind, int page = 1) const;
    QCoro::Task<Json> get(QString projectId, QString kind, QString id) const;
    QCoro::Task<Json> save(QString projectId, QString kind, std::optional<QString> id, Json body) const;
    QCoro::Task<Json> action(QString projectId, QString kind, QString id, QString action, Json body) const;
};

const state::Provider<std::shared_ptr<DrawingsDataSource>>& drawingsDataSourceProvider();
const state::Provider<std::shared_ptr<SpecBookDataSource>>& specBookDataSourceProvider();
const state::Provider<std::shared_ptr<JobDocumentsDataSource>>& jobDocumentsDataSourceProvider();

}  // namespace hm
