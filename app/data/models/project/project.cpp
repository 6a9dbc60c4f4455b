#include "data/models/project/project.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

void readArea(JobAreasSummary& summary, const JsonValue& entry) {
    const JsonReader area(entry.get());
    const QString name = area.optText("name").value_or(QString()).trimmed();
    if (!name.isEmpty()) summary.areaNames << name;
    JobAreaSummary read = JobAreaSummary::fromJson(entry.get());
    if (read.totalAreaSqft > 0) summary.areas.push_back(std::move(read));
}

std::shared_ptr<const JobAreasSummary> jobAreasOf(const JsonReader& r) {
    const auto object = r.optObject("job_areas");
    if (!object) return nullptr;
    try {
        return std::make_shared<const JobAreasSummary>(JobAreasSummary::fromJson(object->get()));
    } catch (const JsonReadError& e) {
        throw e.nestedIn("job_areas");
    }
}

}  // namespace

ProjectFacility ProjectFacility::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectFacility f;
    f.id = r.text("id");
    f.name = r.text("name");
    f.code = r.optText("code");
    f.city = r.optText("city");
    f.state = r.optText("state");
    f.isMain = r.flag("is_main", false);
    return f;
}

Json ProjectFacility::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("code", code)
        .put("city", city)
        .put("state", state)
        .put("is_main", isMain)
        .take();
}

ProjectActivitySummary ProjectActivitySummary::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectActivitySummary a;
    a.id = r.text("id");
    a.type = r.enumFallback(
        "type", r.has("type") ? ScheduledActivityType::custom : ScheduledActivityType::appointment);
    a.typeKey = r.optText("type");
    a.status = r.enumOr("status", ScheduledActivityStatus::notStarted);
    a.scheduledDate = r.optDate("scheduled_date");
    a.assignedUser = r.optRecord<User>("assigned_user");
    a.participants = r.listOf<User>("participants");
    return a;
}

Json ProjectActivitySummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("status", status)
        .put("scheduled_date", scheduledDate)
        .put("assigned_user", assignedUser)
        .put("participants", participants)
        .take();
}

JobAreaSummary JobAreaSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    JobAreaSummary a;
    a.id = r.optText("id");
    a.name = r.textOr("name", QString());
    a.totalAreaSqft = r.realOrNull("total_area_sqft").value_or(0.0);
    a.materialName = r.optText("material_name");
    r.expect("area_type", JsonReader::Kind::text);
    return a;
}

JobAreasSummary JobAreasSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    const auto material = r.optObject("material");
    JobAreasSummary s;
    s.totalAreaSqft = r.realOrNull("total_area_sqft");
    s.observations = r.optText("observations");
    s.materialName = r.optText("material_name");
    if (!s.materialName && material) s.materialName = JsonReader(material->get()).optText("name");
    if (r.has("area_summaries")) {
        r.expect("area_summaries", JsonReader::Kind::array);
        for (const JsonValue& entry : r.objectsSkippingOthers("area_summaries")) readArea(s, entry);
    } else {
        r.expect("areas", JsonReader::Kind::array);
        for (const JsonValue& entry : r.objectsSkippingOthers("areas")) readArea(s, entry);
    }
    return s;
}

Project Project::fromJson(const Json& json) {
    const JsonReader r(json);
    Project p;
    p.id = r.text("id");
    p.code = r.optText("code");
    p.companyId = r.text("company_id");
    p.clientId = r.idOr("client_id", QString());
    p.pricingTierId = r.optText("pricing_tier_id");
    p.surchargeOverride = r.optFlag("surcharge_override");
    p.projectTypes = r.listOf<ProjectType>("project_types");
    p.title = r.optText("title");
    p.customTitle = r.optText("custom_title");
    p.customTypeName = r.optText("custom_type_name");
    p.description = r.optText("description");
    p.internalNotes = r.optText("internal_notes");
    p.lengthCm = r.realOrNull("length_cm");
    p.widthCm = r.realOrNull("width_cm");
    p.heightCm = r.realOrNull("height_cm");
    p.thicknessCm = r.realOrNull("thickness_cm");
    p.measurements = r.optObject("measurements");
    p.drawingUrl = r.optText("drawing_url");
    p.drawingUrls = r.textFormList("drawing_urls");
    p.latestDrawingThumbnail = r.optText("latest_drawing_thumbnail");
    p.status = r.enumOr("status", ProjectStatus::draft);
    p.stage = r.enumFallback("stage", ProjectStage::lead);
    p.kanbanStageId = r.optText("kanban_stage_id");
    p.kanbanStage = r.optRecord<KanbanStage>("kanban_stage");
    p.phases = r.listOf<ProjectPhase>("phases");
    p.kanbanOrder = r.lenientCount("kanban_order");
    p.stageLabel = r.optText("stage_label");
    p.stageChangedAt = r.optDate("stage_changed_at");
    p.daysInStage = r.lenientCount("days_in_stage");
    p.pendingTasksCount = r.lenientCount("pending_tasks_count");
    p.hasOverdueTasks = r.flag("has_overdue_tasks", false);
    p.checklistCompletion = r.safeInt("checklist_completion");
    p.priority = r.enumOr("priority", ProjectPriority::medium);
    p.priorityLabel = r.optText("priority_label");
    p.source = r.optText("source");
    p.estimatedValue = r.realOrNull("estimated_value");
    p.totalValue = r.realOrNull("total_value");
    p.assignedTo = r.optId("assigned_to");
    p.assignedUser = r.optRecord<User>("assigned_user");
    p.salespersonId = r.optId("salesperson_id");
    p.salesperson = r.optRecord<User>("salesperson");
    p.tags = r.textList("tags");
    p.address = r.optText("address");
    p.addressLine2 = r.optText("address_line_2");
    p.city = r.optText("city");
    p.state = r.optText("state");
    p.zipCode = r.optText("zip_code");
    p.country = r.optText("country");
    p.facilityId = r.optText("facility_id");
    p.facility = r.optRecord<ProjectFacility>("facility");
    p.latitude = r.realOrNull("latitude");
    p.longitude = r.realOrNull("longitude");
    p.placeId = r.optText("place_id");
    p.formattedAddress = r.optText("formatted_address");
    p.contactName = r.optText("contact_name");
    p.contactPhone = r.optText("contact_phone");
    p.siteContacts = r.objectList("site_contacts");
    p.purchaseOrder = r.optText("purchase_order");
    p.billToType = r.textOr("bill_to_type", QStringLiteral("client"));
    p.billToAccountId = r.optText("bill_to_account_id");
    p.billToAccountName = r.optText("bill_to_account_name");
    p.accountId = r.optText("account_id");
    p.accountName = r.optText("account_name");
    p.scheduledMeasurementAt = r.optDate("scheduled_measurement_at");
    p.scheduledInstallationAt = r.optDate("scheduled_installation_at");
    p.quotedAt = r.optDate("quoted_at");
    p.approvedAt = r.optDate("approved_at");
    p.productionStartedAt = r.optDate("production_started_at");
    p.installedAt = r.optDate("installed_at");
    p.completedAt = r.optDate("completed_at");
    p.deadline = r.optDate("deadline");
    p.productionDeadline = r.optDate("production_deadline");
    p.designDeadline = r.optDate("design_deadline");
    p.deadlineNotes = r.optText("deadline_notes");
    p.daysUntilDeadline = r.safeInt("days_until_deadline");
    p.isOverdue = r.flag("is_overdue", false);
    p.isDeadlineApproaching = r.flag("is_deadline_approaching", false);
    p.deadlineStatus = r.optText("deadline_status");
    p.deadlineStatusLabel = r.optText("deadline_status_label");
    p.reminderSettings = r.optObject("reminder_settings");
    p.lastReminderSentAt = r.optDate("last_reminder_sent_at");
    p.quotesCount = r.lenientCount("quotes_count");
    p.drawingsCount = r.lenientCount("drawings_count");
    p.reservedPiecesCount = r.lenientCount("reserved_pieces_count");
    p.editingUserId = r.optId("editing_user_id");
    p.editingUserName = r.optText("editing_user_name");
    p.editingHeartbeatAt = r.optDate("editing_heartbeat_at");
    p.isBeingEdited = r.flag("is_being_edited", false);
    p.createdAt = r.optDate("created_at");
    p.updatedAt = r.optDate("updated_at");
    p.client = r.optRecord<Client>("client");
    p.jobAreas = jobAreasOf(r);
    p.scheduledActivities = r.listOf<ProjectActivitySummary>("scheduled_activities");
    return p;
}

Json Project::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("code", code)
        .put("company_id", companyId)
        .put("client_id", clientId)
        .put("pricing_tier_id", pricingTierId)
        .put("surcharge_override", surchargeOverride)
        .put("project_types", projectTypes)
        .put("title", title)
        .put("custom_title", customTitle)
        .put("custom_type_name", customTypeName)
        .put("description", description)
        .put("internal_notes", internalNotes)
        .put("length_cm", lengthCm)
        .put("width_cm", widthCm)
        .put("height_cm", heightCm)
        .put("thickness_cm", thicknessCm)
        .put("measurements", measurements)
        .put("drawing_url", drawingUrl)
        .put("drawing_urls", drawingUrls)
        .put("latest_drawing_thumbnail", latestDrawingThumbnail)
        .put("status", status)
        .put("stage", stage)
        .put("kanban_stage_id", kanbanStageId)
        .put("kanban_stage", kanbanStage)
        .put("phases", phases)
        .put("kanban_order", kanbanOrder)
        .put("stage_label", stageLabel)
        .put("stage_changed_at", stageChangedAt)
        .put("days_in_stage", daysInStage)
        .put("pending_tasks_count", pendingTasksCount)
        .put("has_overdue_tasks", hasOverdueTasks)
        .put("checklist_completion", checklistCompletion)
        .put("priority", priority)
        .put("priority_label", priorityLabel)
        .put("source", source)
        .put("estimated_value", estimatedValue)
        .put("total_value", totalValue)
        .put("assigned_to", assignedTo)
        .put("assigned_user", assignedUser)
        .put("salesperson_id", salespersonId)
        .put("salesperson", salesperson)
        .put("tags", tags)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("country", country)
        .put("facility_id", facilityId)
        .put("facility", facility)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("place_id", placeId)
        .put("formatted_address", formattedAddress)
        .put("contact_name", contactName)
        .put("contact_phone", contactPhone)
        .put("site_contacts", siteContacts)
        .put("purchase_order", purchaseOrder)
        .put("bill_to_type", billToType)
        .put("bill_to_account_id", billToAccountId)
        .put("bill_to_account_name", billToAccountName)
        .put("account_id", accountId)
        .put("account_name", accountName)
        .put("scheduled_measurement_at", scheduledMeasurementAt)
        .put("scheduled_installation_at", scheduledInstallationAt)
        .put("quoted_at", quotedAt)
        .put("approved_at", approvedAt)
        .put("production_started_at", productionStartedAt)
        .put("installed_at", installedAt)
        .put("completed_at", completedAt)
        .put("deadline", deadline)
        .put("production_deadline", productionDeadline)
        .put("design_deadline", designDeadline)
        .put("deadline_notes", deadlineNotes)
        .put("days_until_deadline", daysUntilDeadline)
        .put("is_overdue", isOverdue)
        .put("is_deadline_approaching", isDeadlineApproaching)
        .put("deadline_status", deadlineStatus)
        .put("deadline_status_label", deadlineStatusLabel)
        .put("reminder_settings", reminderSettings)
        .put("last_reminder_sent_at", lastReminderSentAt)
        .put("quotes_count", quotesCount)
        .put("drawings_count", drawingsCount)
        .put("reserved_pieces_count", reservedPiecesCount)
        .put("editing_user_id", editingUserId)
        .put("editing_user_name", editingUserName)
        .put("editing_heartbeat_at", editingHeartbeatAt)
        .put("is_being_edited", isBeingEdited)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("client", client)
        .putJson("job_areas", jobAreas ? jobAreas->toJson() : Json(nullptr))
        .put("scheduled_activities", scheduledActivities)
        .take();
}

Json JobAreasSummary::toJson() const {
    Json material(nullptr);
    if (materialName) material = JsonWriter().put("name", *materialName).take();
    return JsonWriter()
        .put("total_area_sqft", totalAreaSqft)
        .put("observations", observations)
        .putJson("material", std::move(material))
        .take();
}

}  // namespace hm
