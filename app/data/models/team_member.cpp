#include "data/models/team_member.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

TeamMemberUser TeamMemberUser::fromJson(const Json& json) {
    const JsonReader r(json);
    TeamMemberUser u;
    u.id = r.id("id");
    u.name = r.text("name");
    u.email = r.text("email");
    u.phone = r.optText("phone");
    u.avatar = r.optText("avatar");
    u.lastLoginAt = r.optDate("last_login_at");
    return u;
}

Json TeamMemberUser::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("phone", phone)
        .put("avatar", avatar)
        .put("last_login_at", lastLoginAt)
        .take();
}

TeamMember TeamMember::fromJson(const Json& json) {
    const JsonReader r(json);
    TeamMember m;
    m.id = r.id("id");
    m.userId = r.id("user_id");
    m.companyId = r.id("company_id");
    m.role = r.enumValue<TeamRole>("role");
    m.roleLabel = r.optText("role_label");
    m.isActive = r.flag("is_active", true);
    m.timeClockOnly = r.flag("time_clock_only", false);
    m.isBlocked = r.flag("is_blocked", false);
    m.blockedAt = r.optDate("blocked_at");
    m.invitedAt = r.optDate("invited_at");
    m.acceptedAt = r.optDate("accepted_at");
    m.facilityId = r.optText("facility_id");
    m.facilityName = r.optText("facility_name");
    m.facilityIds = r.textList("facility_ids");
    m.departmentId = r.optText("department_id");
    m.departmentName = r.optText("department_name");
    m.departmentColor = r.optText("department_color");
    m.isPending = r.flag("is_pending", false);
    m.permissions = r.optObject("permissions");
    m.workHours = r.optObject("work_hours");
    m.user = r.optRecord<TeamMemberUser>("user");
    m.createdAt = r.optDate("created_at");
    m.updatedAt = r.optDate("updated_at");
    m.commissionEnabled = r.flag("commission_enabled", false);
    m.commissionRateType = r.optEnum<CommissionRateType>("commission_rate_type");
    m.commissionPercentage = r.optReal("commission_percentage");
    m.commissionFixedAmount = r.optReal("commission_fixed_amount");
    m.commissionNotes = r.optText("commission_notes");
    m.clockReviewerId = r.optId("clock_reviewer_id");
    m.clockReviewerName = r.optText("clock_reviewer_name");
    m.requireClockPhoto = r.optFlag("require_clock_photo");
    m.requireClockJustification = r.optFlag("require_clock_justification");
    return m;
}

Json TeamMember::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("user_id", userId)
        .put("company_id", companyId)
        .put("role", role)
        .put("role_label", roleLabel)
        .put("is_active", isActive)
        .put("time_clock_only", timeClockOnly)
        .put("is_blocked", isBlocked)
        .put("blocked_at", blockedAt)
        .put("invited_at", invitedAt)
        .put("accepted_at", acceptedAt)
        .put("facility_id", facilityId)
        .put("facility_name", facilityName)
        .put("facility_ids", facilityIds)
        .put("department_id", departmentId)
        .put("department_name", departmentName)
        .put("department_color", departmentColor)
        .put("is_pending", isPending)
        .put("permissions", permissions)
        .put("work_hours", workHours)
        .put("user", user)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("commission_enabled", commissionEnabled)
        .put("commission_rate_type", commissionRateType)
        .put("commission_percentage", commissionPercentage)
        .put("commission_fixed_amount", commissionFixedAmount)
        .put("commission_notes", commissionNotes)
        .put("clock_reviewer_id", clockReviewerId)
        .put("clock_reviewer_name", clockReviewerName)
        .put("require_clock_photo", requireClockPhoto)
        .put("require_clock_justification", requireClockJustification)
        .take();
}

}  // namespace hm
