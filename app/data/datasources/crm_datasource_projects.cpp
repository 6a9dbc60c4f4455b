// The project operations of CrmDataSource.
#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/form_builder.h"
#include "data/models/project/project_activity.h"
#include "data/models/project/project_details_bundle.h"
#include "data/models/project/project_pending_warning.h"
#include "data/models/project/project_summary.h"
#include "data/models/project/stage_update_result.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

// The form value of a surcharge override: empty for "inherit", "1" for "on", "0" for anything else.
void addSurcharge(FormBuilder& form, const std::optional<QString>& value) {
    if (!value) return;
    form.add(QStringLiteral("surcharge_override"), *value == u"inherit" ? QString()
                                                   : *value == u"on"    ? QStringLiteral("1")
                                                                        : QStringLiteral("0"));
}

// The fields a create and an edit share at the top of the form.
void addHeading(FormBuilder& form, const ProjectFields& f) {
    form.nonEmpty(QStringLiteral("client_id"), f.clientId)
        .opt(QStringLiteral("title"), f.title)
        .opt(QStringLiteral("custom_type_name"), f.customTypeName)
        .opt(QStringLiteral("description"), f.description)
        .opt(QStringLiteral("internal_notes"), f.internalNotes);
}

// From the lead source to the zip code, the same for a create and an edit.
void addPeopleAndPlace(FormBuilder& form, const ProjectFields& f) {
    form.opt(QStringLiteral("source"), f.source)
        .opt(QStringLiteral("assigned_to"), f.assignedTo)
        .opt(QStringLiteral("salesperson_id"), f.salespersonId)
        .opt(QStringLiteral("facility_id"), f.facilityId)
        .opt(QStringLiteral("address"), f.address)
        .opt(QStringLiteral("address_line_2"), f.addressLine2)
        .opt(QStringLiteral("city"), f.city)
        .opt(QStringLiteral("state"), f.state)
        .opt(QStringLiteral("zip_code"), f.zipCode);
}

std::optional<QString> siteContactsText(const std::optional<Json>& contacts) {
    if (!contacts) return std::nullopt;
    return QString::fromStdString(contacts->dump());
}

#ifndef NDEBUG
// Development builds say which project of a list did not read, with its plain values.
void logUnreadableProject(const Json& element, const std::exception& error) {
    const auto plain = [](const Json* v) {
        return v ? QString::fromStdString(v->dump()) : QStringLiteral("null");
    };
    debugPrint(QStringLiteral("  id: ") + plain(Env::find(element, "id")));
    debugPrint(QStringLiteral("  title: ") + plain(Env::find(element, "title")));
    debugPrint(QStringLiteral("  error: ") + QString::fromUtf8(error.what()));
    for (const auto& [key, value] : element.items()) {
        if (value.is_null() || value.is_object() || value.is_array()) continue;
        debugPrint(QStringLiteral("  ") + QString::fromStdString(key) + QStringLiteral(": ") +
                   QString::fromUtf8(value.type_name()) + QStringLiteral(" = ") +
                   QString::fromStdString(value.dump()));
    }
    debugPrint(QStringLiteral("  stack: (not available)"));
}
#endif

}  // namespace

Project CrmDataSource::readProject(const HttpResponse& response) {
    return Project::fromJson(Env::keyed(response.data, "project"));
}

QCoro::Task<Project> CrmDataSource::projectOf(Request request) const {
    const HttpResponse response = co_await send(std::move(request));
    co_return readProject(response);
}

QCoro::Task<Project> CrmDataSource::projectCall(Method method, const QString& path, RequestBody body) const {
    Request request{method, path, {}, std::move(body), std::nullopt};
    return projectOf(std::move(request));
}

QCoro::Task<FirstPage<Project>> CrmDataSource::getProjects(std::optional<QString> accountId,
                                                           std::optional<QString> clientId,
                                                           std::optional<int> perPage) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("page"), 1)
                                      .opt(QStringLiteral("per_page"), perPage)
                                      .opt(QStringLiteral("client_id"), clientId)
                                      .opt(QStringLiteral("account_id"), accountId);
    const QString path = QStringLiteral("/projects");
    const HttpResponse response = co_await get(path, query);
    FirstPage<Project> projects;
    projects.hasMore = Env::hasMorePages(response.data);
    for (const Json& element : Env::rows(response.data)) {
        try {
            projects.items.append(Project::fromJson(element));
        } catch (const std::exception& e) {
#ifndef NDEBUG
            logUnreadableProject(element, e);
#endif
            throw;
        }
    }
    co_return projects;
}

QCoro::Task<PaginatedProjects> CrmDataSource::getProjectsPaginated(int page, std::optional<QString> search,
                                                                   std::optional<QString> clientId,
                                                                   std::optional<QString> status) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("page"), page)
                                      .nonEmpty(QStringLiteral("search"), search)
                                      .opt(QStringLiteral("client_id"), clientId)
                                      .opt(QStringLiteral("status"), status);
    const QString path = QStringLiteral("/projects");
    const HttpResponse response = co_await get(path, query);
    PaginatedProjects result;
    result.projects = convertAll<Project>(Env::rows(response.data));
    const PageMeta meta = Env::pageMeta(response.data, result.projects.size());
    const Json metaObject = Env::map(Env::find(response.data, "meta"));
    const Json* current = Env::find(metaObject, "current_page");
    result.currentPage = current && !current->is_null() ? meta.currentPage : page;
    result.lastPage = meta.lastPage;
    result.total = meta.total;
    co_return result;
}

QCoro::Task<Project> CrmDataSource::getProject(QString id) const {
    return projectCall(Method::Get, ApiConstants::projectById(id), RequestBody());
}

QCoro::Task<Project> CrmDataSource::createProject(ProjectFields f) const {
    FormBuilder form;
    addHeading(form, f);
    form.opt(QStringLiteral("length_cm"), f.lengthCm)
        .opt(QStringLiteral("width_cm"), f.widthCm)
        .opt(QStringLiteral("height_cm"), f.heightCm)
        .opt(QStringLiteral("thickness_cm"), f.thicknessCm)
        .add(QStringLiteral("priority"), f.priority.value_or(QStringLiteral("medium")))
        .opt(QStringLiteral("deadline"), f.deadline);
    addPeopleAndPlace(form, f);
    form.opt(QStringLiteral("country"), f.country)
        .opt(QStringLiteral("latitude"), f.latitude)
        .opt(QStringLiteral("longitude"), f.longitude)
        .opt(QStringLiteral("place_id"), f.placeId)
        .opt(QStringLiteral("formatted_address"), f.formattedAddress)
        .opt(QStringLiteral("contact_name"), f.contactName)
        .opt(QStringLiteral("contact_phone"), f.contactPhone)
        .opt(QStringLiteral("site_contacts"), siteContactsText(f.siteContacts))
        .opt(QStringLiteral("purchase_order"), f.purchaseOrder)
        .opt(QStringLiteral("bill_to_type"), f.billToType)
        .opt(QStringLiteral("bill_to_account_id"), f.billToAccountId)
        .opt(QStringLiteral("account_id"), f.accountId)
        .opt(QStringLiteral("pricing_tier_id"), f.pricingTierId);
    addSurcharge(form, f.surchargeOverride);
    form.repeated(QStringLiteral("project_type_ids[]"), f.projectTypeIds);
    return projectCall(Method::Post, QStringLiteral("/projects"), RequestBody(form.build()));
}

QCoro::Task<Project> CrmDataSource::updateProject(QString id, ProjectFields f) const {
    // Cleared place fields travel empty so the backend drops the old coordinates.
    const auto place = [&](const auto& value) {
        return f.clearAddressGeo ? std::optional<QString>(value ? FormBuilder::text(*value) : QString())
                                 : (value ? std::optional<QString>(FormBuilder::text(*value)) : std::nullopt);
    };
    FormBuilder form;
    addHeading(form, f);
    form.opt(QStringLiteral("status"), f.status)
        .opt(QStringLiteral("priority"), f.priority)
        .orEmpty(QStringLiteral("deadline"), f.deadline);
    addPeopleAndPlace(form, f);
    form.opt(QStringLiteral("latitude"), place(f.latitude))
        .opt(QStringLiteral("longitude"), place(f.longitude))
        .opt(QStringLiteral("place_id"), place(f.placeId))
        .opt(QStringLiteral("formatted_address"), place(f.formattedAddress))
        .opt(QStringLiteral("site_contacts"), siteContactsText(f.siteContacts))
        .opt(QStringLiteral("purchase_order"), f.purchaseOrder)
        .opt(QStringLiteral("code"), f.code)
        .opt(QStringLiteral("bill_to_type"), f.billToType)
        .opt(QStringLiteral("bill_to_account_id"), f.billToAccountId)
        .opt(QStringLiteral("account_id"), f.accountId);
    if (f.clearPricingTier)
        form.orEmpty(QStringLiteral("pricing_tier_id"), f.pricingTierId);
    else
        form.opt(QStringLiteral("pricing_tier_id"), f.pricingTierId);
    addSurcharge(form, f.surchargeOverride);
    form.methodOverride(QStringLiteral("PUT"))
        .repeated(QStringLiteral("project_type_ids[]"), f.projectTypeIds);
    return projectCall(Method::Post, ApiConstants::projectById(id), RequestBody(form.build()));
}

QCoro::Task<Project> CrmDataSource::patchProject(Json fields, QString id) const {
    return projectCall(Method::Put, ApiConstants::projectById(id), RequestBody(std::move(fields)));
}

QCoro::Task<Project> CrmDataSource::patchProjectDescription(QString description, QString id) const {
    return patchProject(BodyBuilder().set("description", description), id);
}

QCoro::Task<Project> CrmDataSource::patchProjectCode(QString code, QString id) const {
    return patchProject(BodyBuilder().set("code", code), id);
}

QCoro::Task<Project> CrmDataSource::generateProjectCode(QString id) const {
    return projectCall(Method::Post, ApiConstants::projectGenerateCode(id), RequestBody());
}

QCoro::Task<Project> CrmDataSource::updateProjectNotes(std::optional<QString> description, QString id,
                                                       std::optional<QString> internalNotes) const {
    FormBuilder form;
    form.opt(QStringLiteral("description"), description)
        .opt(QStringLiteral("internal_notes"), internalNotes)
        .methodOverride(QStringLiteral("PUT"));
    return projectCall(Method::Post, ApiConstants::projectById(id), RequestBody(form.build()));
}

QCoro::Task<ProjectActivity> CrmDataSource::addProjectNote(QString note, QString id) const {
    const QString path = ApiConstants::projectAddNote(id);
    const HttpResponse response = co_await post(path, BodyBuilder().set("note", note).build());
    co_return ProjectActivity::fromJson(Env::keyed(response.data, "activity"));
}

QCoro::Task<void> CrmDataSource::deleteProject(QString id) const {
    const QString path = ApiConstants::projectById(id);
    co_await del(path);
}

QCoro::Task<ProjectSummary> CrmDataSource::getProjectSummary(QString id) const {
    const QString path = ApiConstants::projectSummary(id);
    const HttpResponse response = co_await get(path);
    co_return ProjectSummary::fromJson(Env::dataIfObject(response.data));
}

QCoro::Task<ProjectDetailsBundle> CrmDataSource::getProjectDetailsBundle(QString id) const {
    const QString path = ApiConstants::projectDetailsBundle(id);
    const HttpResponse response = co_await get(path);
    co_return ProjectDetailsBundle::fromJson(Env::dataIfObject(response.data));
}

QCoro::Task<QByteArray> CrmDataSource::exportJobHeaderPdf(QString id) const {
    return getBytes(ApiConstants::projectJobHeaderPdf(id));
}

}  // namespace hm

// ---- stage moves and stage warnings

namespace hm {

namespace {

void addStageOptions(BodyBuilder& body, const StageMoveOptions& o) {
    body.opt("skip_client_notification", o.skipClientNotification)
        .opt("skip_notify_team", o.skipNotifyTeam)
        .opt("skip_auto_scheduling", o.skipAutoScheduling)
        .opt("skip_review_request", o.skipReviewRequest)
        .opt("skip_update_field", o.skipUpdateField)
        .opt("skip_send_contract", o.skipSendContract)
        .opt("skip_create_task", o.skipCreateTask)
        .opt("skip_request_deposit", o.skipRequestDeposit)
        .opt("activity_overrides", o.activityOverrides)
        .opt("recipient_overrides", o.recipientOverrides)
        .opt("additional_actions", o.additionalActions);
}

// The moved project is read (a project that does not read fails the move) but not returned: callers reload.
StageUpdateResult readStageMove(const HttpResponse& response) {
    const Json object = ResponseEnvelope::dataIfObject(ResponseEnvelope::body(response.data));
    (void)Project::fromJson(ResponseEnvelope::has(object, "project") ? object.at("project") : object);
    StageUpdateResult result;
    for (const Json& row : ResponseEnvelope::list(ResponseEnvelope::find(object, "action_results")))
        result.actionResults.push_back(ActionResult::fromJson(row));
    return result;
}

}  // namespace

QCoro::Task<StageUpdateResult> CrmDataSource::updateProjectStage(QString id, QString stage,
                                                                 StageMoveOptions options) const {
    BodyBuilder body;
    body.set("stage", stage);
    addStageOptions(body, options);
    const QString path = ApiConstants::projectUpdateStage(id);
    const HttpResponse response = co_await patch(path, body.build());
    co_return readStageMove(response);
}

QCoro::Task<StageUpdateResult> CrmDataSource::reorderProject(QString id, int newOrder,
                                                             std::optional<QString> stage,
                                                             StageMoveOptions options) const {
    BodyBuilder body;
    body.set("new_order", newOrder).opt("stage", stage);
    addStageOptions(body, options);
    const QString path = ApiConstants::projectReorder(id);
    const HttpResponse response = co_await patch(path, body.build());
    co_return readStageMove(response);
}

QCoro::Task<QList<ProjectPendingWarning>> CrmDataSource::getPendingWarnings(int limit) const {
    const QueryParameters query = QueryBuilder().add(QStringLiteral("limit"), limit);
    const QString path = QStringLiteral("/projects/pending-warnings");
    const HttpResponse response = co_await get(path, query);
    const Json* data = ResponseEnvelope::find(ResponseEnvelope::body(response.data), "data");
    if (!data || !data->is_array()) ResponseEnvelope::typeFailure("data", "expected a list");
    co_return convertAll<ProjectPendingWarning>(ResponseEnvelope::rows(response.data));
}

QCoro::Task<QList<StageWarning>> CrmDataSource::skipStageRequirement(std::optional<QString> mode, QString id,
                                                                     QString reqKey) const {
    const Json body = BodyBuilder().set("req_key", reqKey).always("mode", mode);
    const QString path = ApiConstants::projectSkipStageRequirement(id);
    const HttpResponse response = co_await put(path, body);
    const Json object = ResponseEnvelope::dataIfObject(ResponseEnvelope::body(response.data));
    co_return convertAll<StageWarning>(
        ResponseEnvelope::list(ResponseEnvelope::find(object, "stage_warnings")));
}

}  // namespace hm
