#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// An empty conversation tab. An owner or admin still getting started is pointed at what makes client
// conversations possible (the first job, then its first estimate); everyone else sees a plain notice.
class MessagesEmptyState : public QWidget {
public:
    explicit MessagesEmptyState(state::ProviderContainer& container, QWidget* parent = nullptr);

    // The page that sends the first estimate: for an admin whose checklist is not dismissed, has a job and
    // no estimate yet; "/quotes/create" with the last job as "projectId" when known.
    static std::optional<QString> estimateRoute(bool isAdmin, const Json* record);
    // The page that creates the first job: for an admin whose checklist is not dismissed and has no job.
    static std::optional<QString> jobRoute(bool isAdmin, const Json* record);
    static std::optional<QString> jobTitle(const Json* record);

private:
    void render();

    state::ProviderContainer& container_;
    state::Watcher* watcher_;
    QWidget* body_ = nullptr;
    QString companyId_;
    bool isAdmin_ = false;
};

}  // namespace hm
