#include "data/repositories/document_template_repository.h"

#include "core/state/ref.h"

namespace hm {

QCoro::Task<QList<DocumentTemplate>> DocumentTemplateRepository::list(QString companyId,
                                                                      DocumentTemplateType type) const {
    return source_->list(std::move(companyId), type);
}

QCoro::Task<DocumentTemplate> DocumentTemplateRepository::save(QString companyId,
                                                               DocumentTemplate documentTemplate) const {
    // A template that was never stored has the empty id.
    if (documentTemplate.id.isEmpty())
        return source_->create(std::move(companyId), std::move(documentTemplate));
    return source_->update(std::move(companyId), std::move(documentTemplate));
}

QCoro::Task<void> DocumentTemplateRepository::remove(QString companyId, QString id) const {
    return source_->remove(std::move(companyId), std::move(id));
}

QCoro::Task<DocumentTemplate> DocumentTemplateRepository::setDefault(QString companyId, QString id) const {
    return source_->setDefault(std::move(companyId), std::move(id));
}

const state::Provider<std::shared_ptr<DocumentTemplateRepository>>& documentTemplateRepositoryProvider() {
    static const state::Provider<std::shared_ptr<DocumentTemplateRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<DocumentTemplateRepository>(
                ref.watch(documentTemplateDataSourceProvider()));
        },
        {QStringLiteral("documentTemplateRepositoryProvider")});
    return provider;
}

namespace {

QCoro::Task<QList<DocumentTemplate>> noTemplates() {
    co_return QList<DocumentTemplate>();
}

}  // namespace

const DocumentTemplatesFamily& documentTemplatesProvider() {
    static const DocumentTemplatesFamily family(
        [](state::Ref& ref, const DocumentTemplateType& type) {
            const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
            if (!companyId) return noTemplates();
            return ref.watch(documentTemplateRepositoryProvider())->list(*companyId, type);
        },
        {QStringLiteral("documentTemplatesProvider"), false});
    return family;
}

}  // namespace hm
