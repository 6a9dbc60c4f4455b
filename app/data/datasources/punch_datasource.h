#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/field/punch_item.h"

namespace hm {

// A job's punch list. Writes return nothing; photos are uploaded beforehand and travel as URLs.
class PunchDataSource : public BaseDataSource {
public:
    explicit PunchDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<PunchItem>> list(QString projectId) const;
    // Entries without a value are left out.
    QCoro::Task<void> create(QString projectId, PunchDraft draft, bool v2) const;
    // Every key of the extended form travels, null included.
    QCoro::Task<void> edit(QString projectId, QString id, PunchDraft draft) const;
    QCoro::Task<void> close(QString projectId, QString id, std::optional<QString> fixNote,
                            std::optional<QString> fixPhotoUrl) const;
    QCoro::Task<void> verify(QString projectId, QString id) const;
    QCoro::Task<void> reopen(QString projectId, QString id) const;
    QCoro::Task<void> remove(QString projectId, QString id) const;
    QCoro::Task<QByteArray> pdf(QString projectId, QString lang) const;
    // A link the subcontractor opens to fix each item.
    QCoro::Task<QString> subLink(QString projectId, QString supplierId) const;

private:
    QCoro::Task<void> putItem(const QString& projectId, const QString& id, Json body) const;
};

const state::Provider<std::shared_ptr<PunchDataSource>>& punchDataSourceProvider();

}  // namespace hm
