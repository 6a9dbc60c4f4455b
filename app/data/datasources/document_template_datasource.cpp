#include "data/datasources/document_template_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/record_tasks.h"
#include "data/json/json.h"

namespace hm {

namespace {

Json withoutId(const DocumentTemplate& documentTemplate) {
    Json body = documentTemplate.toJson();
    body.erase("id");
    return body;
}

}  // namespace

QCoro::Task<QList<DocumentTemplate>> DocumentTemplateDataSource::list(QString companyId,
                                                                      DocumentTemplateType type) const {
    const QueryParameters query =
        QueryBuilder().add(QStringLiteral("doc_type"), documentTemplateDocType(type));
    const QString path = ApiConstants::companyDocumentTemplates(companyId);
    const HttpResponse response = co_await get(path, query);
    co_return convertAll<DocumentTemplate>(ResponseEnvelope::rows(response.data));
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::create(QString companyId,
                                                                 DocumentTemplate documentTemplate) const {
    auto call = post(ApiConstants::companyDocumentTemplates(companyId), withoutId(documentTemplate));
    return answers::objectOf<DocumentTemplate>(std::move(call));
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::update(QString companyId,
                                                                 DocumentTemplate documentTemplate) const {
    auto call = put(ApiConstants::companyDocumentTemplate(companyId, documentTemplate.id),
                    withoutId(documentTemplate));
    return answers::objectOf<DocumentTemplate>(std::move(call));
}

QCoro::Task<void> DocumentTemplateDataSource::remove(QString companyId, QString id) const {
    auto call = del(ApiConstants::companyDocumentTemplate(companyId, id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::setDefault(QString companyId, QString id) const {
    auto call = post(ApiConstants::companyDocumentTemplateDefault(companyId, id));
    return answers::objectOf<DocumentTemplate>(std::move(call));
}

const state::Provider<std::shared_ptr<DocumentTemplateDataSource>>& documentTemplateDataSourceProvider() {
    static const state::Provider<std::shared_ptr<DocumentTemplateDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<DocumentTemplateDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("documentTemplateDataSourceProvider")});
    return provider;
}

}  // namespace hm
