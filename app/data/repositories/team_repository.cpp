#include "data/repositories/team_repository.h"

#include "core/state/ref.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<QList<TeamMember>> TeamRepository::getTeamMembers(QString companyId) const {
    QList<TeamMember> members = co_await dataSource_->getTeamMembers(std::move(companyId));
    co_return members;
}

QCoro::Task<QList<TeamInvitation>> TeamRepository::getPendingInvitations(QString companyId) const {
    QList<TeamInvitation> invitations = co_await dataSource_->getPendingInvitations(std::move(companyId));
    co_return invitations;
}

QCoro::Task<QList<Json>> TeamRepository::getMyPendingInvitations() const {
    QList<Json> invitations = co_await dataSource_->getMyPendingInvitations();
    co_return invitations;
}

QCoro::Task<QList<UserCompany>> TeamRepository::getUserCompanies() const {
    QList<UserCompany> companies = co_await dataSource_->getUserCompanies();
    co_return companies;
}

QCoro::Task<void> TeamRepository::acceptInvitationByToken(QString token) const {
    co_await dataSource_->acceptInvitationByToken(std::move(token));
}

QCoro::Task<void> TeamRepository::setCurrentCompany(QString companyId) const {
    co_await dataSource_->setCurrentCompany(std::move(companyId));
}

QCoro::Task<InvitationResult> TeamRepository::inviteTeamMember(
    QString companyId, QString email, QString role, Json permissions, std::optional<QString> facilityId,
    QStringList facilityIds, std::optional<QString> departmentId, bool timeClockOnly) const {
    InvitationResult result = co_await dataSource_->inviteTeamMember(
        std::move(companyId), std::move(email), std::move(role), std::move(permissions),
        std::move(facilityId), std::move(facilityIds), std::move(departmentId), timeClockOnly);
    co_return result;
}

QCoro::Task<TeamMember> TeamRepository::createMemberWithUser(QString companyId,
                                                             NewTeamMemberUser member) const {
    TeamMember created = co_await dataSource_->createMemberWithUser(std::move(companyId), std::move(member));
    co_return created;
}

QCoro::Task<TeamMember> TeamRepository::updateTeamMember(QString companyId, QString memberId, QString role,
                                                         TeamMemberUpdate update) const {
    // The time-clock rules travel only when the caller set them: a null would switch them off.
    const bool photo = update.requireClockPhoto.has_value();
    const bool justification = update.requireClockJustification.has_value();
    TeamMember member = co_await dataSource_->updateTeamMember(
        std::move(companyId), std::move(memberId), std::move(role), std::move(update), photo, justification);
    co_return member;
}

QCoro::Task<TeamMember> TeamRepository::updateMemberWorkHours(QString companyId, QString memberId,
                                                              QString role,
                                                              std::optional<Json> workHours) const {
    TeamMemberUpdate update;
    update.clearWorkHours = !workHours.has_value();
    update.workHours = std::move(workHours);
    TeamMember member = co_await dataSource_->updateTeamMember(std::move(companyId), std::move(memberId),
                                                               std::move(role), std::move(update));
    co_return member;
}

QCoro::Task<void> TeamRepository::removeTeamMember(QString companyId, QString memberId) const {
    co_await dataSource_->removeTeamMember(std::move(companyId), std::move(memberId));
}

QCoro::Task<TeamMember> TeamRepository::transferOwnership(QString companyId, QString memberId) const {
    TeamMember member = co_await dataSource_->transferOwnership(std::move(companyId), std::move(memberId));
    co_return member;
}

QCoro::Task<TeamMember> TeamRepository::blockTeamMember(QString companyId, QString memberId) const {
    TeamMember member = co_await dataSource_->blockTeamMember(std::move(companyId), std::move(memberId));
    co_return member;
}

QCoro::Task<TeamMember> TeamRepository::unblockTeamMember(QString companyId, QString memberId) const {
    TeamMember member = co_await dataSource_->unblockTeamMember(std::move(companyId), std::move(memberId));
    co_return member;
}

QCoro::Task<qint64> TeamRepository::applyPermissionsToDepartment(QString companyId, QString memberId) const {
    const qint64 updated =
        co_await dataSource_->applyPermissionsToDepartment(std::move(companyId), std::move(memberId));
    co_return updated;
}

QCoro::Task<void> TeamRepository::resendSignInEmail(QString companyId, QString memberId) const {
    co_await dataSource_->resendSignInEmail(std::move(companyId), std::move(memberId));
}

QCoro::Task<void> TeamRepository::cancelInvitation(QString companyId, QString invitationId) const {
    co_await dataSource_->cancelInvitation(std::move(companyId), std::move(invitationId));
}

QCoro::Task<void> TeamRepository::resendInvitation(QString companyId, QString invitationId) const {
    co_await dataSource_->resendInvitation(std::move(companyId), std::move(invitationId));
}

QCoro::Task<QList<MemberDayOverride>> TeamRepository::getDayOverrides(QString companyId, QString startDate,
                                                                      QString endDate) const {
    QList<MemberDayOverride> overrides =
        co_await dataSource_->getDayOverrides(std::move(companyId), std::move(startDate), std::move(endDate));
    co_return overrides;
}

QCoro::Task<MemberDayOverride> TeamRepository::upsertDayOverride(QString companyId, QString memberId,
                                                                 QString date, bool enabled,
                                                                 DayOverrideHours hours) const {
    MemberDayOverride dayOverride = co_await dataSource_->upsertDayOverride(
        std::move(companyId), std::move(memberId), std::move(date), enabled, std::move(hours));
    co_return dayOverride;
}

QCoro::Task<QList<MemberDayOverride>> TeamRepository::bulkUpsertDayOverride(QString companyId,
                                                                            QString memberId,
                                                                            QString startDate,
                                                                            QString endDate) const {
    QList<MemberDayOverride> overrides = co_await dataSource_->bulkUpsertDayOverride(
        std::move(companyId), std::move(memberId), std::move(startDate), std::move(endDate));
    co_return overrides;
}

QCoro::Task<void> TeamRepository::deleteDayOverride(QString companyId, QString memberId, QString date) const {
    co_await dataSource_->deleteDayOverride(std::move(companyId), std::move(memberId), std::move(date));
}

const state::Provider<std::shared_ptr<TeamRepository>>& teamRepositoryProvider() {
    static const state::Provider<std::shared_ptr<TeamRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<TeamRepository>(ref.watch(teamDataSourceProvider())); },
        {QStringLiteral("teamRepositoryProvider")});
    return provider;
}

}  // namespace hm
