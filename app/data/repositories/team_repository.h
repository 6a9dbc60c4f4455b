#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/team_datasource.h"

namespace hm {

// The team state's road to TeamDataSource. Member edits send only what the caller changed, so an edit of
// one value never resets the others on the server.
class TeamRepository {
public:
    explicit TeamRepository(std::shared_ptr<TeamDataSource> dataSource)
        : dataSource_(std::move(dataSource)) {}

    const std::shared_ptr<TeamDataSource>& dataSource() const { return dataSource_; }

    QCoro::Task<QList<TeamMember>> getTeamMembers(QString companyId) const;
    QCoro::Task<QList<TeamInvitation>> getPendingInvitations(QString companyId) const;
    QCoro::Task<QList<Json>> getMyPendingInvitations() const;
    QCoro::Task<QList<UserCompany>> getUserCompanies() const;
    QCoro::Task<void> acceptInvitationByToken(QString token) const;
    QCoro::Task<void> setCurrentCompany(QString companyId) const;
    QCoro::Task<InvitationResult> inviteTeamMember(QString companyId, QString email, QString role,
                                                   Json permissions, std::optional<QString> facilityId,
                                                   QStringList facilityIds,
                                                   std::optional<QString> departmentId,
                                                   bool timeClockOnly) const;
    QCoro::Task<TeamMember> createMemberWithUser(QString companyId, NewTeamMemberUser member) const;
    QCoro::Task<TeamMember> updateTeamMember(QString companyId, QString memberId, QString role,
                                             TeamMemberUpdate update) const;
    // Sends only the role and the work hours; none clears them.
    QCoro::Task<TeamMember> updateMemberWorkHours(QString companyId, QString memberId, QString role,
                                                  std::optional<Json> workHours) const;
    QCoro::Task<void> removeTeamMember(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> blockTeamMember(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> unblockTeamMember(QString companyId, QString memberId) const;
    QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId) const;
    QCoro::Task<void> resendSignInEmail(QString companyId, QString memberId) const;
    QCoro::Task<void> cancelInvitation(QString companyId, QString invitationId) const;
    QCoro::Task<void> resendInvitation(QString companyId, QString invitationId) const;
    QCoro::Task<QList<MemberDayOverride>> getDayOverrides(QString companyId, QString startDate,
                                                          QString endDate) const;
    QCoro::Task<MemberDayOverride> upsertDayOverride(QString companyId, QString memberId, QString date,
                                                     bool enabled, DayOverrideHours hours) const;
    QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(QString companyId, QString memberId,
                                                                QString startDate, QString endDate) const;
    QCoro::Task<void> deleteDayOverride(QString companyId, QString memberId, QString date) const;

private:
    std::shared_ptr<TeamDataSource> dataSource_;
};

const state::Provider<std::shared_ptr<TeamRepository>>& teamRepositoryProvider();

}  // namespace hm
