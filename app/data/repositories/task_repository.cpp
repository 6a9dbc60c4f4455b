#include "data/repositories/task_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString taskRecordPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/tasks/") + ApiConstants::segment(id) + tail;
}

}  // namespace

TaskRepository::TaskRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

QCoro::Task<WholeList<Task>> TaskRepository::getTasks(QString status, ListOptions options) const {
    QueryParameters query{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("per_page"), QString::number(options.perPage)},
                          {QStringLiteral("status"), status}};
    if (options.projectId) query.append({QStringLiteral("project_id"), *options.projectId});
    if (options.createdByMe) query.append({QStringLiteral("created_by_me"), QStringLiteral("true")});
    if (options.all) query.append({QStringLiteral("all"), QStringLiteral("true")});
    if (options.followUps) query.append({QStringLiteral("follow_ups"), QStringLiteral("true")});
    auto call = sendDirect(client_, "GET", "/tasks", {}, query);
    const HttpResponse response = co_await std::move(call);
    WholeList<Task> out;
    for (const Json& element : answers::plainOrPagedRows(response)) out.items.append(Task::fromJson(element));
    out.capped = answers::morePages(response);
    co_return out;
}

QCoro::Task<std::vector<Task>> TaskRepository::getTodayTasks() const {
    auto call = sendDirect(client_, "GET", "/tasks/today");
    const HttpResponse response = co_await std::move(call);
    co_return answers::toRecords<Task>(answers::requiredMapList(answers::body(response), "data"));
}

QCoro::Task<std::vector<Task>> TaskRepository::getRequestedTasks() const {
    auto call = sendDirect(client_, "GET", "/tasks/requested");
    const HttpResponse response = co_await std::move(call);
    co_return answers::toRecords<Task>(answers::requiredMapList(answers::body(response), "data"));
}

QCoro::Task<TaskStats> TaskRepository::getStats() const {
    auto call = sendDirect(client_, "GET", "/tasks/stats");
    const HttpResponse response = co_await std::move(call);
    co_return TaskStats::fromJson(answers::dataMap(response));
}

QCoro::Task<Task> TaskRepository::getTask(QString id) const {
    auto call = sendDirect(client_, "GET", taskRecordPath(id));
    const HttpResponse response = co_await std::move(call);
    co_return Task::fromJson(answers::dataMap(response));
}

QCoro::Task<Task> TaskRepository::createTask(Json body) const {
    auto call = sendDirect(client_, "POST", "/tasks", std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return Task::fromJson(answers::dataMap(response));
}

QCoro::Task<Task> TaskRepository::updateTask(QString id, Json fields) const {
    auto call = sendDirect(client_, "PATCH", taskRecordPath(id), std::move(fields));
    const HttpResponse response = co_await std::move(call);
    co_return Task::fromJson(answers::dataMap(response));
}

QCoro::Task<Task> TaskRepository::setStatus(QString id, const char* status) const {
    Json body = {{"status", status}};
    co_return co_await updateTask(std::move(id), std::move(body));
}

QCoro::Task<Task> TaskRepository::completeTask(QString id) const {
    return setStatus(std::move(id), "completed");
}

QCoro::Task<Task> TaskRepository::reopenTask(QString id) const {
    return setStatus(std::move(id), "pending");
}

QCoro::Task<Task> TaskRepository::dismissTask(QString id) const {
    return setStatus(std::move(id), "dismissed");
}

QCoro::Task<void> TaskRepository::deleteTask(QString id) const {
    auto call = sendDirect(client_, "DELETE", taskRecordPath(id));
    co_await std::move(call);
}

QCoro::Task<Task> TaskRepository::uploadPhotos(QString id, std::vector<MultipartBody::File> files) const {
    MultipartBody form;
    for (MultipartBody::File& file : files) {
        file.name = QStringLiteral("photos[]");
        form.addFile(std::move(file));
    }
    auto call = sendDirect(client_, "POST", taskRecordPath(id, QStringLiteral("/photos")), std::move(form));
    const HttpResponse response = co_await std::move(call);
    co_return Task::fromJson(answers::dataMap(response));
}

QCoro::Task<std::vector<TaskComment>> TaskRepository::getComments(QString id) const {
    auto call = sendDirect(client_, "GET", taskRecordPath(id, QStringLiteral("/comments")));
    const HttpResponse response = co_await std::move(call);
    co_return answers::toRecords<TaskComment>(answers::requiredMapList(answers::body(response), "data"));
}

QCoro::Task<TaskComment> TaskRepository::addComment(QString id, QString body,
                                                    std::optional<QStringList> mentionedUserIds) const {
    Json json = {{"body", body.toStdString()}};
    if (mentionedUserIds && !mentionedUserIds->isEmpty()) {
        Json ids = Json::array();
        for (const QString& user : *mentionedUserIds) ids.push_back(user.toStdString());
        json["mentioned_user_ids"] = std::move(ids);
    }
    auto call = sendDirect(client_, "POST", taskRecordPath(id, QStringLiteral("/comments")), std::move(json));
    const HttpResponse response = co_await std::move(call);
    co_return TaskComment::fromJson(answers::dataMap(response));
}

QCoro::Task<void> TaskRepository::deleteComment(QString id, QString commentId) const {
    auto call = sendDirect(client_, "DELETE",
                           taskRecordPath(id, QStringLiteral("/comments/")) + ApiConstants::segment(commentId));
    co_await std::move(call);
}

const state::Provider<std::shared_ptr<TaskRepository>>& taskRepositoryProvider() {
    static const state::Provider<std::shared_ptr<TaskRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<TaskRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
