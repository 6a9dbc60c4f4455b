#include "data/datasources/forms_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString base(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/forms");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

QCoro::Task<JobForm> formOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return JobForm(answers::dataMap(response));
}

}  // namespace

FormsDataSource::FormsDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<JobForm>> FormsDataSource::list(QString projectId) const {
    auto call = BaseDataSource::get(base(projectId));
    const HttpResponse response = co_await std::move(call);
    std::vector<JobForm> out;
    for (Json& form : answers::dataList(response, "forms")) out.emplace_back(std::move(form));
    co_return out;
}

QCoro::Task<JobForm> FormsDataSource::get(QString projectId, QString id) const {
    auto call = BaseDataSource::get(base(projectId, id));
    return formOf(std::move(call));
}

QCoro::Task<JobForm> FormsDataSource::create(QString projectId, std::optional<QString> scheduledFor,
                                             NewForm form) const {
    BodyBuilder body;
    body.opt("template_id", form.templateId)
        .opt("name", form.name)
        .opt("kind", form.kind)
        .opt("fields", form.fields);
    body.opt("scheduled_for", scheduledFor)
        .flagIfSet("save_as_template", form.saveAsTemplate)
        .opt("lang", form.lang);
    auto call = post(base(projectId), body.build());
    return formOf(std::move(call));
}

QCoro::Task<void> FormsDataSource::save(QString projectId, QString id, Json values) const {
    auto call = put(base(projectId, id), Json{{"answers", std::move(values)}});
    return answers::nothingOf(std::move(call));
}

QCoro::Task<JobForm> FormsDataSource::submit(QString projectId, QString id, Json values,
                                             std::optional<QString> result) const {
    Json body = BodyBuilder().set("answers", values).opt("result", result);
    auto call = post(base(projectId, id) + QStringLiteral("/submit"), std::move(body));
    return formOf(std::move(call));
}

QCoro::Task<QByteArray> FormsDataSource::pdf(QString projectId, QString id, QString lang) const {
    const QString path = base(projectId, id) + QStringLiteral("/pdf");
    return getBytes(path, QueryBuilder().add(QStringLiteral("lang"), lang));
}

QCoro::Task<QList<Json>> FormsDataSource::templates() const {
    auto call = BaseDataSource::get(QStringLiteral("/form-templates"));
    const HttpResponse response = co_await std::move(call);
    co_return answers::dataList(response, "templates");
}

const state::Provider<std::shared_ptr<FormsDataSource>>& formsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<FormsDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<FormsDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
