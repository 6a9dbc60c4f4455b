#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/work_schedule.h"
#include "data/models/team_invitation.h"
#include "data/models/team_member.h"

namespace hm {

// What a member edit changes; a value that is not given is not sent. The clear flags send their member as
// null (the user removed the value); a clear flag wins over a given value.
struct TeamMemberUpdate {
    std::optional<Json> permissions;
    std::optional<QString> name;
    std::optional<QString> email;
    bool adoptExistingUser = false;
    std::optional<QString> password;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<QString> facilityId;
    bool clearFacility = false;
    std::optional<QStringList> facilityIds;
    std::optional<QString> departmentId;
    bool clearDepartment = false;
    std::optional<Json> workHours;
    bool clearWorkHours = false;
    std::optional<QString> clockReviewerId;
    bool clearClockReviewer = false;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    std::optional<bool> timeClockOnly;
};

// A new member with a user account made for them.
struct NewTeamMemberUser {
    QString name;
    QString email;
    QString password;
    QString role;
    std::optional<QString> phone;
    Json permissions;
    std::optional<QString> facilityId;
    QStringList facilityIds;
    std::optional<QString> departmentId;
    bool sendWelcome = false;
    bool timeClockOnly = false;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
};

// One day of a member's hours that differs from their week.
struct DayOverrideHours {
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;
};

// The people of a company: team list, invitations, members with or without an account made for them,
// member edits, blocking, removal, ownership, day overrides; and the user's own invitations and companies.
class TeamDataSource : public BaseDataSource {
public:
    explicit TeamDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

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
    // The two time-clock rules are sent (null when not given) only when asked for.
    QCoro::Task<TeamMember> updateTeamMember(QString companyId, QString memberId, QString role,
                                             TeamMemberUpdate update, bool includeRequireClockPhoto = false,
                                             bool includeRequireClockJustification = false) const;
    QCoro::Task<void> removeTeamMember(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> blockTeamMember(QString companyId, QString memberId) const;
    QCoro::Task<TeamMember> unblockTeamMember(QString companyId, QString memberId) const;
    // How many members got the permissions.
    QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId) const;
    QCoro::Task<void> resendSignInEmail(QString companyId, QString memberId) const;
    QCoro::Task<void> cancelInvitation(QString companyId, QString invitationId) const;
    QCoro::Task<void> resendInvitation(QString companyId, QString invitationId) const;
    QCoro::Task<QList<MemberDayOverride>> getDayOverrides(QString companyId, QString startDate,
                                                          QString endDate) const;
    QCoro::Task<MemberDayOverride> upsertDayOverride(QString companyId, QString memberId, QString date,
                                                     bool enabled, DayOverrideHours hours) const;
    // Marks every day of the range as a day off.
    QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(QString companyId, QString memberId,
                                                                QString startDate, QString endDate) const;
    QCoro::Task<void> deleteDayOverride(QString companyId, QString memberId, QString date) const;

    static TeamMember parseMember(const Json& body);
    static InvitationResult parseInvitation(const Json& body);
};

const state::Provider<std::shared_ptr<TeamDataSource>>& teamDataSourceProvider();

}  // namespace hm
