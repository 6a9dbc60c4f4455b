#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/quotes/document_template.h"

namespace hm {

// The company's saved quote and invoice PDF layouts. The id of a template travels only in the path.
class DocumentTemplateDataSource : public BaseDataSource {
public:
    explicit DocumentTemplateDataSource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<DocumentTemplate>> list(QString companyId, DocumentTemplateType type) const;
    QCoro::Task<DocumentTemplate> create(QString companyId, DocumentTemplate documentTemplate) const;
    QCoro::Task<DocumentTemplate> update(QString companyId, DocumentTemplate documentTemplate) const;
    QCoro::Task<void> remove(QString companyId, QString id) const;
    QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString id) const;
};

const state::Provider<std::shared_ptr<DocumentTemplateDataSource>>& documentTemplateDataSourceProvider();

}  // namespace hm
