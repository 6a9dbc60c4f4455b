#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/project/crm_workflow_settings.h"
#include "data/models/project/job_workflow_settings.h"
#include "data/models/project/kanban_field_style.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/shop_settings.h"

namespace hm {

class HttpClient;

// The company-wide settings groups under "/companies/{id}/settings/", one JSON document per group, sent
// straight through the configured HTTP client (never queued offline). Keeps nothing between calls. Every
// failure reaches the caller as an AppException: "Failed to ... settings: " and the failure's text, the
// server's words for the refusals that have them, or a group's defaults where the company has none (404).
class SettingsRepository {
public:
    explicit SettingsRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<CalendarSettings> getCalendarSettings(QString companyId,
                                                      std::optional<QString> facilityId) const;
    QCoro::Task<CalendarSettings> updateCalendarSettings(QString companyId, CalendarSettings settings,
                                                         std::optional<QString> facilityId) const;
    QCoro::Task<void> addHoliday(QString companyId, Holiday holiday, std::optional<QString> facilityId) const;
    QCoro::Task<void> removeHoliday(QString companyId, QString date, std::optional<QString> facilityId) const;
    QCoro::Task<InvoiceSettings> getInvoiceSettings(QString companyId) const;
    QCoro::Task<InvoiceSettings> updateInvoiceSettings(QString companyId, InvoiceSettings settings) const;
    QCoro::Task<QuotePdfSettings> getQuotePdfSettings(QString companyId) const;
    QCoro::Task<QuotePdfSettings> updateQuotePdfSettings(QString companyId, QuotePdfSettings settings) const;
    QCoro::Task<Json> getQuoteWidgetSettings(QString companyId) const;
    QCoro::Task<Json> updateQuoteWidgetSettings(QString companyId, Json document) const;
    QCoro::Task<Json> getNotificationSettings(QString companyId) const;
    QCoro::Task<void> updateCompanyNotificationDefaults(QString companyId, Json partial) const;
    QCoro::Task<void> updatePaymentReceivedNotification(QString companyId, bool enabled,
                                                        QStringList recipients) const;
    QCoro::Task<void> saveFeatureInterests(QString companyId, QStringList interests) const;
    QCoro::Task<JobWorkflowSettings> getJobWorkflowSettings(QString companyId) const;
    // Hands back the given settings; the answer is not read.
    QCoro::Task<JobWorkflowSettings> updateJobWorkflowSettings(QString companyId,
                                                               JobWorkflowSettings settings) const;
    QCoro::Task<QuoteWorkflowSettings> getQuoteWorkflowSettings(QString companyId) const;
    QCoro::Task<void> updateQuoteWorkflowSettings(QString companyId, QuoteWorkflowSettings settings) const;
    QCoro::Task<CrmWorkflowSettings> getCrmWorkflowSettings(QString companyId) const;
    QCoro::Task<void> updateCrmWorkflowSettings(QString companyId, CrmWorkflowSettings settings) const;
    QCoro::Task<ShopSettings> getShopSettings(QString companyId) const;
    QCoro::Task<ActivityColorSettings> getActivityColorSettings(QString companyId) const;
    // Hands back the given settings; the answer is not read.
    QCoro::Task<ActivityColorSettings> updateActivityColorSettings(QString companyId,
                                                                   ActivityColorSettings settings) const;
    QCoro::Task<OrderedTextMap<KanbanFieldStyle>> getKanbanCardStyles(QString companyId) const;
    QCoro::Task<OrderedTextMap<KanbanFieldStyle>> updateKanbanCardStyles(
        QString companyId, OrderedTextMap<KanbanFieldStyle> styles) const;

    // The readings of the groups whose documents need mending before they are records.
    static JobWorkflowSettings readJobWorkflow(const Json* data);
    static ActivityColorSettings readActivityColors(const Json* data);
    static OrderedTextMap<KanbanFieldStyle> readCardStyles(const Json* data);

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<SettingsRepository>>& settingsRepositoryProvider();

}  // namespace hm
