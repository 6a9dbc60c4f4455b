#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/project/install_sign_off.h"

namespace hm {

class ApiClient;

// What the signing sheet sends.
struct InstallSignature {
    QString acceptanceType;  // "accepted" or "rejected"
    QString name;
    std::optional<QString> rejectionReason;
    bool satisfactionConfirmed = false;
    QString signature;
};

// Install sign-offs of scheduled activities. Failures reach the caller as the client's TransportError
// (with the server's answer), except the 404 of an activity that has no sign-off.
class InstallSignOffRepository {
public:
    explicit InstallSignOffRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<InstallSignOff> create(QString scheduledActivityId) const;
    // None when the activity has no sign-off (a 404 answer, or no "data").
    QCoro::Task<std::optional<InstallSignOff>> getForActivity(QString activityId) const;
    QCoro::Task<InstallSignOff> sign(QString id, InstallSignature signature) const;
    // At most 50; `hasMore` says the project has more sign-offs than the page.
    QCoro::Task<FirstPage<InstallSignOff>> listByProject(QString projectId) const;

private:
    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<InstallSignOffRepository>>& installSignOffRepositoryProvider();

// The sign-off of one scheduled activity ("activityInstallSignOffProvider(<id>)").
using ActivityInstallSignOffFamily = state::FutureProviderFamily<std::optional<InstallSignOff>, QString>;
const ActivityInstallSignOffFamily& activityInstallSignOffProvider();

// The first 50 sign-offs of a job ("projectInstallSignOffsProvider(<id>)"), kept until invalidated.
using ProjectInstallSignOffsFamily = state::FutureProviderFamily<QList<InstallSignOff>, QString>;
const ProjectInstallSignOffsFamily& projectInstallSignOffsProvider();

}  // namespace hm
