#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/network/multipart_body.h"
#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/crm/task.h"
#include "data/models/crm/task_comment.h"

namespace hm {

class HttpClient;

// The task list's data access on the direct road (failures stay the HTTP client's TransportError).
class TaskRepository {
public:
    struct ListOptions {
        std::optional<QString> projectId;
        bool createdByMe = false;
        bool all = false;
        bool followUps = false;
        int perPage = 20;
    };

    explicit TaskRepository(std::shared_ptr<HttpClient> client);

    // Only the first page: the callers choose how many they show; `capped` says more pages exist.
    QCoro::Task<WholeList<Task>> getTasks(QString status, ListOptions options) const;
    QCoro::Task<std::vector<Task>> getTodayTasks() const;
    QCoro::Task<std::vector<Task>> getRequestedTasks() const;
    QCoro::Task<TaskStats> getStats() const;
    QCoro::Task<Task> getTask(QString id) const;
    QCoro::Task<Task> createTask(Json body) const;
    QCoro::Task<Task> updateTask(QString id, Json fields) const;
    QCoro::Task<Task> completeTask(QString id) const;
    QCoro::Task<Task> reopenTask(QString id) const;
    QCoro::Task<Task> dismissTask(QString id) const;
    QCoro::Task<void> deleteTask(QString id) const;
    QCoro::Task<Task> uploadPhotos(QString id, std::vector<MultipartBody::File> files) const;
    QCoro::Task<std::vector<TaskComment>> getComments(QString id) const;
    QCoro::Task<TaskComment> addComment(QString id, QString body,
                                        std::optional<QStringList> mentionedUserIds) const;
    QCoro::Task<void> deleteComment(QString id, QString commentId) const;

private:
    QCoro::Task<Task> setStatus(QString id, const char* status) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<TaskRepository>>& taskRepositoryProvider();

}  // namespace hm
