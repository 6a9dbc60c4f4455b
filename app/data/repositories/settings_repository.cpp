#include "data/repositories/settings_repository.h"

#include <functional>

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/http_client.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

// How a 422 answer of a write is worded.
enum class Refusal { none, fieldMessages, message };

struct Call {
    QByteArray method;
    QString path;
    RequestBody body;
    QueryParameters query;
};

template <class T>
struct Reading {
    std::function<T(const HttpResponse&)> read;
    QString prefix;
    std::optional<T> notFound;  // the value of a group the company does not have
    Refusal refusal = Refusal::none;
};

QString groupPath(const QString& companyId, const QString& group) {
    return ApiConstants::companyById(companyId) + QStringLiteral("/settings/") + group;
}

QueryParameters facilityQuery(const std::optional<QString>& facilityId) {
    QueryBuilder query;
    query.opt(QStringLiteral("facility_id"), facilityId);
    return query;
}

// A copy of the record's JSON with "facility_id" last, when one is given.
Json withFacility(Json json, const std::optional<QString>& facilityId) {
    if (facilityId) json["facility_id"] = facilityId->toStdString();
    return json;
}

template <class T>
T recordOf(const HttpResponse& response) {
    return T::fromJson(Env::data(response.data));
}

// A copy of "data" (absent or null: an empty object).
Json documentOf(const HttpResponse& response) {
    return Env::map(Env::find(response.data, "data"));
}

bool isNotFound(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TransportError& e) {
        return e.httpStatus() == 404;
    } catch (...) {
        return false;
    }
}

QString textForm(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// The server's words for a refused write, when it sent any.
std::optional<QString> refusalText(const TransportError& error, Refusal refusal) {
    if (refusal == Refusal::none || error.httpStatus() != 422 || !error.response()) return std::nullopt;
    const Json& body = error.response()->data;
    if (refusal == Refusal::fieldMessages) {
        const Json* errors = Env::find(body, "errors");
        QStringList texts;
        if (errors && errors->is_object()) {
            for (const auto& [field, value] : errors->items()) {
                if (value.is_array()) {
                    for (const Json& element : value) texts.append(textForm(element));
                } else {
                    texts.append(textForm(value));
                }
            }
        }
        if (!texts.isEmpty()) return texts.join(u'\n');
    }
    return answers::textIfAny(body, "message");
}

[[noreturn]] void raise(const std::exception_ptr& failure, const QString& prefix, Refusal refusal) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException&) {
        throw;
    } catch (const TransportError& e) {
        if (std::optional<QString> text = refusalText(e, refusal)) throw AppException(*text);
        throw AppException(prefix + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        throw AppException(prefix + QString::fromUtf8(e.what()));
    } catch (...) {
        throw AppException(prefix + QStringLiteral("unknown error"));
    }
}

QCoro::Task<HttpResponse> send(const std::shared_ptr<HttpClient>& client, Call call) {
    return sendDirect(client, std::move(call.method), std::move(call.path), std::move(call.body),
                      std::move(call.query));
}

template <class T>
QCoro::Task<T> settle(std::shared_ptr<HttpClient> client, Call call, Reading<T> reading) {
    std::exception_ptr failure;
    try {
        const HttpResponse response = co_await send(client, std::move(call));
        co_return reading.read(response);
    } catch (...) {
        failure = std::current_exception();
    }
    if (reading.notFound && isNotFound(failure)) co_return T(*reading.notFound);
    raise(failure, reading.prefix, reading.refusal);
}

QCoro::Task<void> settleVoid(std::shared_ptr<HttpClient> client, Call call, QString prefix) {
    std::exception_ptr failure;
    try {
        co_await send(client, std::move(call));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    raise(failure, prefix, Refusal::none);
}

}  // namespace

JobWorkflowSettings SettingsRepository::readJobWorkflow(const Json* data) {
    if (!data || !data->is_object()) return JobWorkflowSettings::fromJson(Json::object());
    Json copy = *data;
    // The backend writes an empty map as an empty list.
    for (const char* key : {"checklist_templates", "checklist_category_stages", "checklist_category_icons",
                            "checklist_category_colors", "checklist_item_styles", "auto_schedule_rules",
                            "checklist_settings"}) {
        auto it = copy.find(key);
        if (it != copy.end() && it->is_array()) *it = Json::object();
    }
    return JobWorkflowSettings::fromJson(copy);
}

ActivityColorSettings SettingsRepository::readActivityColors(const Json* data) {
    if (!data || !data->is_object()) return ActivityColorSettings{};
    Json copy = *data;
    auto colors = copy.find("colors");
    if (colors != copy.end() && colors->is_array()) *colors = Json::object();
    return ActivityColorSettings::fromJson(copy);
}

OrderedTextMap<KanbanFieldStyle> SettingsRepository::readCardStyles(const Json* data) {
    OrderedTextMap<KanbanFieldStyle> styles;
    if (!data || !data->is_object()) return styles;
    const Json* fields = Env::find(*data, "card_field_styles");
    if (!fields || !fields->is_object()) return styles;
    for (const auto& [key, value] : fields->items())
        if (value.is_object()) styles.emplace(QString::fromStdString(key), KanbanFieldStyle::fromJson(value));
    return styles;
}

QCoro::Task<CalendarSettings> SettingsRepository::getCalendarSettings(
    QString companyId, std::optional<QString> facilityId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("calendar")), {}, facilityQuery(facilityId)};
    Reading<CalendarSettings> reading{&recordOf<CalendarSettings>,
                                      QStringLiteral("Failed to load calendar settings: "), std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<CalendarSettings> SettingsRepository::updateCalendarSettings(
    QString companyId, CalendarSettings settings, std::optional<QString> facilityId) const {
    Call call{"PUT",
              groupPath(companyId, QStringLiteral("calendar")),
              withFacility(settings.toJson(), facilityId),
              {}};
    Reading<CalendarSettings> reading{&recordOf<CalendarSettings>,
                                      QStringLiteral("Failed to update calendar settings: "), std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<void> SettingsRepository::addHoliday(QString companyId, Holiday holiday,
                                                 std::optional<QString> facilityId) const {
    Call call{"POST",
              groupPath(companyId, QStringLiteral("calendar/holidays")),
              withFacility(holiday.toJson(), facilityId),
              {}};
    return settleVoid(client_, std::move(call), QStringLiteral("Failed to add holiday: "));
}

QCoro::Task<void> SettingsRepository::removeHoliday(QString companyId, QString date,
                                                    std::optional<QString> facilityId) const {
    Call call{"DELETE",
              groupPath(companyId, QStringLiteral("calendar/holidays/")) + ApiConstants::segment(date),
              {},
              facilityQuery(facilityId)};
    return settleVoid(client_, std::move(call), QStringLiteral("Failed to remove holiday: "));
}

QCoro::Task<InvoiceSettings> SettingsRepository::getInvoiceSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("invoice")), {}, {}};
    Reading<InvoiceSettings> reading{&recordOf<InvoiceSettings>,
                                     QStringLiteral("Failed to load invoice settings: "),
                                     InvoiceSettings::fromJson(Json::object())};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<InvoiceSettings> SettingsRepository::updateInvoiceSettings(QString companyId,
                                                                       InvoiceSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("invoice")), settings.toJson(), {}};
    Reading<InvoiceSettings> reading{&recordOf<InvoiceSettings>,
                                     QStringLiteral("Failed to update invoice settings: "), std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<QuotePdfSettings> SettingsRepository::getQuotePdfSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("quote-pdf")), {}, {}};
    Reading<QuotePdfSettings> reading{&recordOf<QuotePdfSettings>,
                                      QStringLiteral("Failed to load quote PDF settings: "),
                                      QuotePdfSettings::fromJson(Json::object())};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<QuotePdfSettings> SettingsRepository::updateQuotePdfSettings(QString companyId,
                                                                         QuotePdfSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("quote-pdf")), settings.toJson(), {}};
    Reading<QuotePdfSettings> reading{&recordOf<QuotePdfSettings>,
                                      QStringLiteral("Failed to update quote PDF settings: "), std::nullopt,
                                      Refusal::fieldMessages};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<Json> SettingsRepository::getQuoteWidgetSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("quote-widget")), {}, {}};
    Reading<Json> reading{&documentOf, QStringLiteral("Failed to load quote widget settings: "),
                          Json::object()};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<Json> SettingsRepository::updateQuoteWidgetSettings(QString companyId, Json document) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("quote-widget")), std::move(document), {}};
    Reading<Json> reading{&documentOf, QStringLiteral("Failed to update quote widget settings: "),
                          std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<Json> SettingsRepository::getNotificationSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("notifications")), {}, {}};
    Reading<Json> reading{&documentOf, QStringLiteral("Failed to load notification settings: "),
                          std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<void> SettingsRepository::updateCompanyNotificationDefaults(QString companyId,
                                                                        Json partial) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("notifications")), std::move(partial), {}};
    return settleVoid(client_, std::move(call),
                      QStringLiteral("Failed to update company notification settings: "));
}

QCoro::Task<void> SettingsRepository::updatePaymentReceivedNotification(QString companyId, bool enabled,
                                                                        QStringList recipients) const {
    const Json notice = BodyBuilder().set("enabled", enabled).set("recipients", recipients);
    Call call{
        "PUT", groupPath(companyId, QStringLiteral("notifications")), Json{{"payment_received", notice}}, {}};
    return settleVoid(client_, std::move(call),
                      QStringLiteral("Failed to update payment notification settings: "));
}

QCoro::Task<void> SettingsRepository::saveFeatureInterests(QString companyId, QStringList interests) const {
    Call call{"PUT",
              groupPath(companyId, QStringLiteral("onboarding")),
              BodyBuilder().set("feature_interests", interests).build(),
              {}};
    return settleVoid(client_, std::move(call), QStringLiteral("Failed to save feature interests: "));
}

QCoro::Task<JobWorkflowSettings> SettingsRepository::getJobWorkflowSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("job-workflow")), {}, {}};
    Reading<JobWorkflowSettings> reading{
        [](const HttpResponse& response) { return readJobWorkflow(Env::find(response.data, "data")); },
        QStringLiteral("Failed to load job workflow settings: "), std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<JobWorkflowSettings> SettingsRepository::updateJobWorkflowSettings(
    QString companyId, JobWorkflowSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("job-workflow")), settings.toJson(), {}};
    Reading<JobWorkflowSettings> reading{[settings](const HttpResponse&) { return settings; },
                                         QStringLiteral("Failed to update job workflow settings: "),
                                         std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<QuoteWorkflowSettings> SettingsRepository::getQuoteWorkflowSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("quote-workflow")), {}, {}};
    Reading<QuoteWorkflowSettings> reading{&recordOf<QuoteWorkflowSettings>,
                                           QStringLiteral("Failed to get quote workflow settings: "),
                                           QuoteWorkflowSettings{}};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<void> SettingsRepository::updateQuoteWorkflowSettings(QString companyId,
                                                                  QuoteWorkflowSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("quote-workflow")), settings.toJson(), {}};
    return settleVoid(client_, std::move(call), QStringLiteral("Failed to update quote workflow settings: "));
}

QCoro::Task<CrmWorkflowSettings> SettingsRepository::getCrmWorkflowSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("crm-workflow")), {}, {}};
    Reading<CrmWorkflowSettings> reading{&recordOf<CrmWorkflowSettings>,
                                         QStringLiteral("Failed to load CRM workflow settings: "),
                                         CrmWorkflowSettings::defaults()};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<void> SettingsRepository::updateCrmWorkflowSettings(QString companyId,
                                                                CrmWorkflowSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("crm-workflow")), settings.toJson(), {}};
    return settleVoid(client_, std::move(call), QStringLiteral("Failed to update CRM workflow settings: "));
}

QCoro::Task<ShopSettings> SettingsRepository::getShopSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("shop")), {}, {}};
    Reading<ShopSettings> reading{&recordOf<ShopSettings>, QStringLiteral("Failed to load shop settings: "),
                                  std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<ActivityColorSettings> SettingsRepository::getActivityColorSettings(QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("activity-colors")), {}, {}};
    Reading<ActivityColorSettings> reading{
        [](const HttpResponse& response) { return readActivityColors(Env::find(response.data, "data")); },
        QStringLiteral("Failed to load activity color settings: "), ActivityColorSettings{}};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<ActivityColorSettings> SettingsRepository::updateActivityColorSettings(
    QString companyId, ActivityColorSettings settings) const {
    Call call{"PUT", groupPath(companyId, QStringLiteral("activity-colors")), settings.toJson(), {}};
    Reading<ActivityColorSettings> reading{[settings](const HttpResponse&) { return settings; },
                                           QStringLiteral("Failed to update activity color settings: "),
                                           std::nullopt, Refusal::message};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<OrderedTextMap<KanbanFieldStyle>> SettingsRepository::getKanbanCardStyles(
    QString companyId) const {
    Call call{"GET", groupPath(companyId, QStringLiteral("kanban-card-styles")), {}, {}};
    Reading<OrderedTextMap<KanbanFieldStyle>> reading{
        [](const HttpResponse& response) { return readCardStyles(Env::find(response.data, "data")); },
        QStringLiteral("Failed to load kanban card styles: "), std::nullopt};
    return settle(client_, std::move(call), std::move(reading));
}

QCoro::Task<OrderedTextMap<KanbanFieldStyle>> SettingsRepository::updateKanbanCardStyles(
    QString companyId, OrderedTextMap<KanbanFieldStyle> styles) const {
    Json map = Json::object();
    for (const auto& [key, style] : styles) map[key.toStdString()] = style.toJson();
    Call call{"PUT",
              groupPath(companyId, QStringLiteral("kanban-card-styles")),
              Json{{"styles", std::move(map)}},
              {}};
    Reading<OrderedTextMap<KanbanFieldStyle>> reading{
        [](const HttpResponse& response) { return readCardStyles(Env::find(response.data, "data")); },
        QStringLiteral("Failed to update kanban card styles: "), std::nullopt, Refusal::message};
    return settle(client_, std::move(call), std::move(reading));
}

const state::Provider<std::shared_ptr<SettingsRepository>>& settingsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<SettingsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<SettingsRepository>(watchDirectClient(ref)); },
        {QStringLiteral("settingsRepositoryProvider"), true});
    return provider;
}

}  // namespace hm
