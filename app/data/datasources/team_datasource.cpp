#include "data/datasources/team_datasource.h"

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;
using A = ApiConstants;

const QString kMemberFormat = QStringLiteral("Invalid team member response format");
const QString kInvitationFormat = QStringLiteral("Invalid invitation response format");

// The level of a member or invitation answer: "data" inside the success envelope, else the body.
const Json& answerLevel(const Json& body) {
    const Json* data = Env::find(body, "data");
    return Env::find(body, "success") && data && data->is_object() ? *data : body;
}

const Json* nonNull(const Json& object, std::string_view key) {
    const Json* value = Env::find(object, key);
    return value && !value->is_null() ? value : nullptr;
}

// The team or invitation list under the first non-null of two keys, or a bare list; anything else is empty.
template <class T>
QList<T> listAnswer(const Json& body, std::string_view first, std::string_view second) {
    const Json* list = nullptr;
    if (body.is_object()) {
        list = nonNull(body, first);
        if (!list) list = nonNull(body, second);
    } else if (body.is_array()) {
        list = &body;
    }
    if (!list || !list->is_array()) return {};
    return BaseDataSource::convertAll<T>(Env::list(list));
}

// The user's own lists: "data" when it is an object, else the body; the list under `key`.
template <class T, class FromJson>
QList<T> userList(const Json& body, std::string_view key, FromJson fromJson) {
    const Json& level = Env::dataIfObject(body);
    const Json* list = Env::find(level, key);
    if (!list || !list->is_array()) return {};
    return BaseDataSource::convertAll<T>(Env::list(list), fromJson);
}

QList<MemberDayOverride> overrideList(const Json& body) {
    const Json* list = body.is_object() ? Env::find(body, "data") : &body;
    return BaseDataSource::convertAll<MemberDayOverride>(Env::list(list));
}

}  // namespace

TeamMember TeamDataSource::parseMember(const Json& body) {
    if (!body.is_object()) throw AppException(kMemberFormat);
    const Json& level = answerLevel(body);
    const Json* candidate = nonNull(level, "member");
    if (!candidate) candidate = nonNull(level, "data");
    if (!candidate) candidate = &level;
    if (!candidate->is_object()) throw AppException(kMemberFormat);
    return TeamMember::fromJson(*candidate);
}

InvitationResult TeamDataSource::parseInvitation(const Json& body) {
    if (!body.is_object()) throw AppException(kInvitationFormat);
    const Json& level = answerLevel(body);
    const std::optional<QString> kind = answers::textIfAny(level, "type");
    InvitationResult result;
    result.message = answers::textIfAny(body, "message")
                         .value_or(answers::textIfAny(level, "message").value_or(QString()));
    if (kind == u"added") {
        result.type = InvitationType::added;
        const Json* member = Env::find(level, "member");
        if (member && member->is_object()) result.member = TeamMember::fromJson(*member);
    } else if (kind == u"invited") {
        result.type = InvitationType::invited;
        const Json* invitation = Env::find(level, "invitation");
        if (invitation && invitation->is_object()) result.invitation = TeamInvitation::fromJson(*invitation);
    } else {
        result.type = InvitationType::added;
        result.member = parseMember(body);
        result.message = QStringLiteral("Team member added");
    }
    return result;
}

QCoro::Task<QList<TeamMember>> TeamDataSource::getTeamMembers(QString companyId) const {
    const HttpResponse response = co_await get(A::companyTeam(companyId));
    co_return listAnswer<TeamMember>(response.data, "data", "members");
}

QCoro::Task<QList<TeamInvitation>> TeamDataSource::getPendingInvitations(QString companyId) const {
    const HttpResponse response = co_await get(A::companyInvitations(companyId));
    co_return listAnswer<TeamInvitation>(response.data, "invitations", "data");
}

QCoro::Task<QList<Json>> TeamDataSource::getMyPendingInvitations() const {
    const HttpResponse response = co_await get(QStringLiteral("/user/pending-invitations"));
    co_return userList<Json>(response.data, "invitations", [](const Json& row) { return row; });
}

QCoro::Task<QList<UserCompany>> TeamDataSource::getUserCompanies() const {
    const HttpResponse response = co_await get(QStringLiteral("/user/companies"));
    co_return userList<UserCompany>(response.data, "companies", &UserCompany::fromJson);
}

QCoro::Task<void> TeamDataSource::acceptInvitationByToken(QString token) const {
    co_await post(A::invitationAccept(token));
}

QCoro::Task<void> TeamDataSource::setCurrentCompany(QString companyId) const {
    const Json body = BodyBuilder().set("company_id", companyId);
    co_await post(QStringLiteral("/user/current-company"), body);
}

QCoro::Task<InvitationResult> TeamDataSource::inviteTeamMember(
    QString companyId, QString email, QString role, Json permissions, std::optional<QString> facilityId,
    QStringList facilityIds, std::optional<QString> departmentId, bool timeClockOnly) const {
    const Json body = BodyBuilder()
                          .set("email", email)
                          .set("role", role)
                          .set("permissions", permissions)
                          .opt("facility_id", facilityId)
                          .set("facility_ids", facilityIds)
                          .opt("department_id", departmentId)
                          .flagIfSet("time_clock_only", timeClockOnly);
    const HttpResponse response = co_await post(A::companyTeam(companyId), body);
    co_return parseInvitation(response.data);
}

QCoro::Task<TeamMember> TeamDataSource::createMemberWithUser(QString companyId, NewTeamMemberUser m) const {
    const Json body = BodyBuilder()
                          .set("name", m.name)
                          .set("email", m.email)
                          .set("password", m.password)
                          .set("role", m.role)
                          .opt("phone", m.phone)
                          .set("permissions", m.permissions)
                          .opt("facility_id", m.facilityId)
                          .set("facility_ids", m.facilityIds)
                          .opt("department_id", m.departmentId)
                          .flagIfSet("send_welcome", m.sendWelcome)
                          .flagIfSet("time_clock_only", m.timeClockOnly)
                          .opt("require_clock_photo", m.requireClockPhoto)
                          .opt("require_clock_justification", m.requireClockJustification);
    const HttpResponse response = co_await post(A::companyTeamCreateWithUser(companyId), body);
    co_return parseMember(response.data);
}

QCoro::Task<TeamMember> TeamDataSource::updateTeamMember(QString companyId, QString memberId, QString role,
                                                         TeamMemberUpdate u, bool includeRequireClockPhoto,
                                                         bool includeRequireClockJustification) const {
    BodyBuilder body;
    body.set("role", role).opt("permissions", u.permissions).opt("name", u.name).opt("email", u.email);
    body.flagIfSet("adopt_existing_user", u.adoptExistingUser);
    body.opt("password", u.password)
        .opt("phone", u.phone)
        .opt("avatar", u.avatar)
        .opt("facility_id", u.facilityId);
    if (u.clearFacility) body.setNull("facility_id");
    body.opt("facility_ids", u.facilityIds).opt("department_id", u.departmentId);
    if (u.clearDepartment) body.setNull("department_id");
    if (u.clearWorkHours)
        body.setNull("work_hours");
    else
        body.opt("work_hours", u.workHours);
    body.opt("clock_reviewer_id", u.clockReviewerId);
    if (u.clearClockReviewer) body.setNull("clock_reviewer_id");
    if (includeRequireClockPhoto) body.always("require_clock_photo", u.requireClockPhoto);
    if (includeRequireClockJustification)
        body.always("require_clock_justification", u.requireClockJustification);
    body.opt("time_clock_only", u.timeClockOnly);
    const HttpResponse response = co_await put(A::companyTeamMember(companyId, memberId), body.build());
    co_return parseMember(response.data);
}

QCoro::Task<void> TeamDataSource::removeTeamMember(QString companyId, QString memberId) const {
    co_await del(A::companyTeamMember(companyId, memberId));
}

QCoro::Task<TeamMember> TeamDataSource::transferOwnership(QString companyId, QString memberId) const {
    const HttpResponse response = co_await post(A::companyTeamTransferOwnership(companyId, memberId));
    co_return parseMember(response.data);
}

QCoro::Task<TeamMember> TeamDataSource::blockTeamMember(QString companyId, QString memberId) const {
    const HttpResponse response = co_await patch(A::companyTeamMemberBlock(companyId, memberId));
    co_return parseMember(response.data);
}

QCoro::Task<TeamMember> TeamDataSource::unblockTeamMember(QString companyId, QString memberId) const {
    const HttpResponse response = co_await patch(A::companyTeamMemberUnblock(companyId, memberId));
    co_return parseMember(response.data);
}

QCoro::Task<qint64> TeamDataSource::applyPermissionsToDepartment(QString companyId, QString memberId) const {
    const HttpResponse response =
        co_await post(A::companyTeamMemberApplyPermissionsToDepartment(companyId, memberId));
    const Json data = Env::map(Env::find(Env::body(response.data), "data"));
    co_return Env::count(data, "updated");
}

QCoro::Task<void> TeamDataSource::resendSignInEmail(QString companyId, QString memberId) const {
    co_await post(A::companyTeamMemberWelcome(companyId, memberId));
}

QCoro::Task<void> TeamDataSource::cancelInvitation(QString companyId, QString invitationId) const {
    co_await del(A::companyInvitationById(companyId, invitationId));
}

QCoro::Task<void> TeamDataSource::resendInvitation(QString companyId, QString invitationId) const {
    co_await post(A::companyInvitationResend(companyId, invitationId));
}

QCoro::Task<QList<MemberDayOverride>> TeamDataSource::getDayOverrides(QString companyId, QString startDate,
                                                                      QString endDate) const {
    QueryBuilder query;
    query.add(QStringLiteral("start_date"), startDate).add(QStringLiteral("end_date"), endDate);
    const HttpResponse response = co_await get(A::companyTeamDayOverrides(companyId), query);
    co_return overrideList(response.data);
}

QCoro::Task<MemberDayOverride> TeamDataSource::upsertDayOverride(QString companyId, QString memberId,
                                                                 QString date, bool enabled,
                                                                 DayOverrideHours hours) const {
    const Json body = BodyBuilder()
                          .set("date", date)
                          .set("enabled", enabled)
                          .opt("start", hours.start)
                          .opt("end", hours.end)
                          .opt("lunch_start", hours.lunchStart)
                          .opt("lunch_end", hours.lunchEnd);
    const HttpResponse response = co_await post(A::companyTeamMemberDayOverrides(companyId, memberId), body);
    const Json& top = response.data.is_object() ? response.data : Json::object();
    const Json& data = Env::dataIfObject(top);
    const Json* inner = Env::find(data, "override");
    co_return MemberDayOverride::fromJson(inner && inner->is_object() ? *inner : data);
}

QCoro::Task<QList<MemberDayOverride>> TeamDataSource::bulkUpsertDayOverride(QString companyId,
                                                                            QString memberId,
                                                                            QString startDate,
                                                                            QString endDate) const {
    const Json body =
        BodyBuilder().set("start_date", startDate).set("end_date", endDate).set("enabled", false);
    const HttpResponse response =
        co_await post(A::companyTeamMemberDayOverridesBulk(companyId, memberId), body);
    co_return overrideList(response.data);
}

QCoro::Task<void> TeamDataSource::deleteDayOverride(QString companyId, QString memberId, QString date) const {
    co_await del(A::companyTeamMemberDayOverrideByDate(companyId, memberId, date));
}

const state::Provider<std::shared_ptr<TeamDataSource>>& teamDataSourceProvider() {
    static const state::Provider<std::shared_ptr<TeamDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<TeamDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("teamDataSourceProvider")});
    return provider;
}

}  // namespace hm
