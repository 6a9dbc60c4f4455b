#include "data/state/crm/stage_preview_state.h"

#include "core/network/http_response.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {

namespace {

QString stagePreviewJobPath(const QString& projectId, const char* tail) {
    return QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QLatin1String(tail);
}

}  // namespace

const state::FutureProviderFamily<StageTransitionPreview, StagePreviewKey> stageTransitionPreviewProvider(
    [](state::Ref& ref, const StagePreviewKey& key) -> QCoro::Task<StageTransitionPreview> {
        const auto client = watchDirectClient(ref);
        const Json body = BodyBuilder().set("target_stage", key.second);
        const HttpResponse response =
            co_await sendDirect(client, "POST", stagePreviewJobPath(key.first, "/stage-preview"), body);
        co_return StageTransitionPreview::fromJson(answers::dataMap(response));
    },
    state::ProviderOptions{QStringLiteral("stageTransitionPreview"), true});

const state::FutureProviderFamily<ProjectTravelInfo, QString> projectTravelInfoProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<ProjectTravelInfo> {
        const auto client = watchDirectClient(ref);
        try {
            const HttpResponse response =
                co_await sendDirect(client, "GET", stagePreviewJobPath(projectId, "/travel-info"));
            co_return ProjectTravelInfo::fromJson(answers::dataMap(response));
        } catch (const std::exception&) {
            // A drive that cannot be worked out is simply not shown.
        }
        co_return ProjectTravelInfo{};
    },
    state::ProviderOptions{QStringLiteral("projectTravelInfo"), true});

}  // namespace hm
