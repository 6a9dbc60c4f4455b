#include "data/state/crm/kanban_stages_state.h"

#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/network/http_response.h"
#include "core/network/transport_error.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {

namespace {

QString stagePath(const QString& stageId, const QString& tail = {}) {
    return QStringLiteral("/kanban-stages/") + BaseDataSource::segment(stageId) + tail;
}

QCoro::Task<QList<KanbanStage>> fetchSortedStages(std::shared_ptr<HttpClient> client, QString path) {
    const HttpResponse response = co_await sendDirect(client, "GET", path);
    QList<KanbanStage> stages;
    for (const Json& row : answers::requiredMapList(answers::body(response), "data"))
        stages.append(KanbanStage::fromJson(row));
    std::stable_sort(stages.begin(), stages.end(),
                     [](const KanbanStage& a, const KanbanStage& b) { return a.sortOrder < b.sortOrder; });
    co_return stages;
}

// One stage write: its answer when the request went through, none when it failed as a request (the
// transport or the backend refused it). Any other failure reaches the caller.
QCoro::Task<std::optional<HttpResponse>> sendStageWrite(std::shared_ptr<HttpClient> client, QByteArray method,
                                                        QString path, RequestBody body = {}) {
    try {
        HttpResponse response =
            co_await sendDirect(client, std::move(method), std::move(path), std::move(body));
        co_return response;
    } catch (const TransportError&) {
    } catch (const AppException&) {
    }
    co_return std::nullopt;
}

// Reloading after a successful write is best effort: a container that is going away has nobody to show it.
void reloadStages(state::ProviderContainer& container, bool withTrash = false) {
    if (container.isDisposed()) return;
    if (withTrash) container.invalidate(trashedKanbanStagesProvider);
    container.invalidate(kanbanStagesListProvider);
}

QString deleteFailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TransportError& error) {
        if (error.response() && error.response()->data.is_object()) {
            const std::optional<QString> message = answers::textIfAny(error.response()->data, "message");
            if (message) return *message;
        }
        return error.message().isEmpty() ? QStringLiteral("Unknown error") : error.message();
    } catch (const AppException& error) {
        return error.message();
    }
}

}  // namespace

const state::FutureProvider<QList<KanbanStage>> kanbanStagesListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<KanbanStage>> {
        co_return co_await fetchSortedStages(watchDirectClient(ref), QStringLiteral("/kanban-stages"));
    },
    state::ProviderOptions{QStringLiteral("kanbanStagesListProvider"), false});

const state::FutureProvider<QList<KanbanStage>> trashedKanbanStagesProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<KanbanStage>> {
        co_return co_await fetchSortedStages(watchDirectClient(ref),
                                             QStringLiteral("/kanban-stages/trashed"));
    },
    state::ProviderOptions{QStringLiteral("trashedKanbanStagesProvider"), true});

const state::FutureProvider<QList<AutoActionType>> autoActionTypesProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<AutoActionType>> {
        const auto client = watchDirectClient(ref);
        const HttpResponse response =
            co_await sendDirect(client, "GET", QStringLiteral("/kanban-stages/auto-action-types"));
        const Json& whole = answers::body(response);
        const Json catalogue = whole.is_object() && whole.contains("data") ? whole.at("data") : Json();
        co_return autoActionTypesFromJson(catalogue);
    },
    state::ProviderOptions{QStringLiteral("autoActionTypesProvider"), true});

QCoro::Task<QList<KanbanStage>> KanbanStagesNotifier::build(state::Ref& ref) {
    state::AsyncValue<QList<KanbanStage>> stages = ref.watch(kanbanStagesListProvider);
    // The watch rebuilds this holder when the list settles; waiting here keeps the value loading until then.
    if (stages.isLoading()) stages = co_await state::settledValue(ref.container(), kanbanStagesListProvider);
    if (stages.hasError()) std::rethrow_exception(stages.error());
    co_return stages.value();
}

QCoro::Task<std::optional<KanbanStage>> KanbanStagesNotifier::createStage(NewKanbanStage stage) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    const Json body = BodyBuilder()
                          .set("name", stage.name)
                          .set("color_hex", stage.colorHex)
                          .set("icon_name", stage.iconName)
                          .set("is_default", stage.isDefault)
                          .set("is_final", stage.isFinal)
                          .set("is_cancelled", stage.isCancelled)
                          .opt("wip_limit", stage.wipLimit);
    const std::optional<HttpResponse> answer =
        co_await sendStageWrite(client, "POST", QStringLiteral("/kanban-stages"), body);
    if (!answer) co_return std::nullopt;
    KanbanStage created = KanbanStage::fromJson(answers::dataMap(*answer));
    reloadStages(container);
    co_return created;
}

QCoro::Task<bool> KanbanStagesNotifier::updateStage(QString stageId, KanbanStageUpdate update) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    BodyBuilder body;
    body.opt("name", update.name)
        .opt("color_hex", update.colorHex)
        .opt("icon_name", update.iconName)
        .opt("is_default", update.isDefault)
        .opt("is_final", update.isFinal)
        .opt("is_cancelled", update.isCancelled)
        .opt("wip_limit", update.wipLimit)
        .opt("stage_role", update.stageRole);
    if (update.clearStageRole) body.setNull("stage_role");
    body.opt("is_visible_on_board", update.isVisibleOnBoard);
    const bool sent =
        (co_await sendStageWrite(client, "PATCH", stagePath(stageId), body.build())).has_value();
    if (sent) reloadStages(container);
    co_return sent;
}

QCoro::Task<std::optional<QString>> KanbanStagesNotifier::deleteStage(QString stageId) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    std::exception_ptr failure;
    try {
        co_await sendDirect(client, "DELETE", stagePath(stageId));
    } catch (const TransportError&) {
        failure = std::current_exception();
    } catch (const AppException&) {
        failure = std::current_exception();
    }
    if (failure) co_return deleteFailureText(failure);
    reloadStages(container);
    co_return std::nullopt;
}

QCoro::Task<bool> KanbanStagesNotifier::restoreStage(QString stageId) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    const bool sent =
        (co_await sendStageWrite(client, "POST", stagePath(stageId, QStringLiteral("/restore")))).has_value();
    if (sent) reloadStages(container, true);
    co_return sent;
}

QCoro::Task<bool> KanbanStagesNotifier::reorderStages(QStringList stageIds) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    const Json body = BodyBuilder().set("stage_ids", stageIds);
    const bool sent =
        (co_await sendStageWrite(client, "POST", QStringLiteral("/kanban-stages/reorder"), body)).has_value();
    if (sent) reloadStages(container);
    co_return sent;
}

QCoro::Task<bool> KanbanStagesNotifier::resetToDefaults() {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    const bool sent =
        (co_await sendStageWrite(client, "POST", QStringLiteral("/kanban-stages/reset-defaults")))
            .has_value();
    if (sent) reloadStages(container);
    co_return sent;
}

QCoro::Task<bool> KanbanStagesNotifier::updateStageTransitions(QString stageId,
                                                               std::optional<QStringList> targetStageIds) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    const Json body = BodyBuilder().always("allowed_transitions", targetStageIds);
    const bool sent = (co_await sendStageWrite(client, "PATCH", stagePath(stageId), body)).has_value();
    if (sent) reloadStages(container);
    co_return sent;
}

QCoro::Task<bool> KanbanStagesNotifier::updateStageAutoActions(QString stageId,
                                                               std::vector<JsonValue> actions) {
    state::ProviderContainer& container = ref().container();
    const auto client = readDirectClient(ref());
    Json list = Json::array();
    for (const JsonValue& action : actions) list.push_back(action.get());
    const Json body = BodyBuilder().set("auto_actions", list);
    const bool sent = (co_await sendStageWrite(client, "PATCH", stagePath(stageId), body)).has_value();
    if (sent) {
        try {
            reloadStages(container);
        } catch (...) {
            // The stages are stored; a list that cannot reload now reloads on its next read.
        }
    }
    co_return sent;
}

const state::AsyncNotifierProvider<KanbanStagesNotifier> kanbanStagesProvider(state::ProviderOptions{
    QStringLiteral("kanbanStagesProvider"), true});

namespace {
const UserScopedRegistration kanbanStagesListRegistration(kanbanStagesListProvider);
const UserScopedRegistration kanbanStagesRegistration(kanbanStagesProvider);
const UserScopedRegistration trashedKanbanStagesRegistration(trashedKanbanStagesProvider);
}  // namespace

}  // namespace hm
