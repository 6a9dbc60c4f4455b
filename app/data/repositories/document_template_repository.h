#pragma once

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "data/datasources/document_template_datasource.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

// Document templates for the settings list, the PDF export options and the sending dialogs.
class DocumentTemplateRepository {
public:
    explicit DocumentTemplateRepository(std::shared_ptr<DocumentTemplateDataSource> source)
        : source_(std::move(source)) {}

    QCoro::Task<QList<DocumentTemplate>> list(QString companyId, DocumentTemplateType type) const;
    // Updates a stored template (non-empty id), else creates it.
    QCoro::Task<DocumentTemplate> save(QString companyId, DocumentTemplate documentTemplate) const;
    QCoro::Task<void> remove(QString companyId, QString id) const;
    QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString id) const;

private:
    std::shared_ptr<DocumentTemplateDataSource> source_;
};

// A document type as the key of the templates' family.
inline size_t qHash(DocumentTemplateType type, size_t seed = 0) {
    return ::qHash(static_cast<int>(type), seed);
}
inline QDebug operator<<(QDebug debug, DocumentTemplateType type) {
    return debug << documentTemplateDocType(type);
}

using DocumentTemplatesFamily = state::FutureProviderFamily<QList<DocumentTemplate>, DocumentTemplateType>;

const state::Provider<std::shared_ptr<DocumentTemplateRepository>>& documentTemplateRepositoryProvider();
// The templates of one type of the current company; empty, without a request, when there is no company.
const DocumentTemplatesFamily& documentTemplatesProvider();

}  // namespace hm
