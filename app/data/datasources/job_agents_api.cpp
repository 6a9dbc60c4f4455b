#include "data/datasources/job_agents_api.h"

#include <QFileInfo>

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

QCoro::Task<std::vector<EstimateDraftLine>> draftLinesOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    const Json data = answers::dataMap(response);
    const JsonReader answer(data);
    const std::optional<std::vector<JsonValue>> lines = answer.objectsIfList("lines");
    if (!lines) JsonReader::throwType("data.lines", "a list", answer.find("lines"));
    std::vector<EstimateDraftLine> out;
    out.reserve(lines->size());
    for (const JsonValue& line : *lines) out.push_back(EstimateDraftLine::fromJson(line.get()));
    co_return out;
}

}  // namespace

JobAgentsApi::JobAgentsApi(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QString JobAgentsApi::draftPhotoName(const QString& fileName) {
    QString base = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (base.isEmpty()) base = QStringLiteral("photo");
    if (QFileInfo(base).suffix().isEmpty()) base += QStringLiteral(".jpg");
    return base;
}

QCoro::Task<std::vector<EstimateDraftLine>> JobAgentsApi::draftEstimate(QString language,
                                                                        QList<EstimateDraftPhoto> photos,
                                                                        std::optional<QString> projectId,
                                                                        QString scope) const {
    const QString sentScope = scope.trimmed().left(kMaxDraftScope);
    const bool knownJob = projectId && !projectId->isEmpty();
    if (photos.isEmpty()) {
        JsonWriter body;
        body.put("scope", sentScope).put("language", language);
        if (knownJob) body.put("project_id", *projectId);
        auto call = post(QStringLiteral("/quotes/ai-draft"), body.take());
        return draftLinesOf(std::move(call));
    }
    MultipartBody form;
    form.addField(QStringLiteral("scope"), sentScope);
    form.addField(QStringLiteral("language"), language);
    if (knownJob) form.addField(QStringLiteral("project_id"), *projectId);
    for (qsizetype index = 0; index < photos.size() && index < kMaxDraftPhotos; ++index) {
        form.addBytes(QStringLiteral("photos[]"), draftPhotoName(photos[index].fileName),
                      photos[index].bytes);
    }
    auto call = postForm(QStringLiteral("/quotes/ai-draft"), std::move(form));
    return draftLinesOf(std::move(call));
}

const state::Provider<std::shared_ptr<JobAgentsApi>>& jobAgentsApiProvider() {
    static const state::Provider<std::shared_ptr<JobAgentsApi>> provider(
        [](state::Ref& ref) { return std::make_shared<JobAgentsApi>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
