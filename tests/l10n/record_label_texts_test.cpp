#include <gtest/gtest.h>

#include "fixed_text_check.h"

namespace hm {
namespace {

using l10n_test::FixedText;

// The labels that records name by getter (statuses, live states, types), as the screens must show them in
// each language. Families reuse texts of other areas (a draft invoice reads as a draft requisition), so a
// text changed for one family shows here in the other.
constexpr FixedText kInvoiceStatusLabelRows[] = {
    {&AppLocalizations::requisitionStatusDraft, u"Draft", u"Rascunho", u"Borrador"},
    {&AppLocalizations::invoiceStatusSent, u"Sent", u"Enviada", u"Enviada"},
    {&AppLocalizations::invoiceStatusPartiallyPaid, u"Partially Paid", u"Parcialmente Paga",
     u"Parcialmente Pagada"},
    {&AppLocalizations::commissionPaid, u"Paid", u"Paga", u"Pagada"},
    {&AppLocalizations::invoiceStatusOverdue, u"Overdue", u"Vencida", u"Vencida"},
    {&AppLocalizations::commissionStatusCancelled, u"Cancelled", u"Cancelada", u"Cancelada"},
    {&AppLocalizations::invoiceStatusOverpaid, u"Overpaid", u"Paga a mais", u"Pagada en exceso"},
    {&AppLocalizations::invoiceStatusIssued, u"Issued", u"Emitida", u"Emitida"},
};

constexpr FixedText kActivityStatusLabelRows[] = {
    {&AppLocalizations::activityStatusNotStarted, u"Not Started", u"Não Iniciado", u"No Iniciado"},
    {&AppLocalizations::activityStatusAutoSchedule, u"Auto-Schedule", u"Auto-Agendar", u"Auto-Programar"},
    {&AppLocalizations::activityStatusScheduled, u"Scheduled", u"Agendado", u"Programado"},
    {&AppLocalizations::activityStatusUnassigned, u"Unassigned", u"Não Atribuído", u"No Asignado"},
    {&AppLocalizations::inProgress, u"In Progress", u"Em Andamento", u"En Progreso"},
    {&AppLocalizations::completed, u"Completed", u"Concluída", u"Completada"},
    {&AppLocalizations::activityInitialStatusUnconfirmed, u"Unconfirmed", u"Não confirmada",
     u"No confirmada"},
};

constexpr FixedText kActivityLiveStateLabelRows[] = {
    {&AppLocalizations::activityStateWorking, u"Working", u"Em Execução", u"Trabajando"},
    {&AppLocalizations::activityStateOnSite, u"On Site", u"No Local", u"En el Sitio"},
    {&AppLocalizations::activityStateInTransit, u"In Transit", u"Em Trânsito", u"En Tránsito"},
};

constexpr FixedText kActivityTypeLabelRows[] = {
    {&AppLocalizations::activityTypeTemplate, u"Site Visit", u"Visita à obra", u"Visita a la obra"},
    {&AppLocalizations::activityTypeFabrication, u"Crew Day", u"Dia de equipe", u"Día de cuadrilla"},
    {&AppLocalizations::activityTypeLayout, u"Pre-construction Meeting", u"Reunião de pré-obra",
     u"Reunión de preconstrucción"},
    {&AppLocalizations::activityTypeRepair, u"Service Call", u"Chamado de serviço", u"Llamada de servicio"},
    {&AppLocalizations::activityTypePickup, u"Material Pickup", u"Retirada de material",
     u"Recogida de material"},
    {&AppLocalizations::activityTypeEstimate, u"Estimate", u"Orçamento", u"Estimado"},
    {&AppLocalizations::activityTypeDelivery, u"Delivery", u"Entrega", u"Entrega"},
    {&AppLocalizations::activityTypeRemoval, u"Demolition", u"Demolição", u"Demolición"},
};

constexpr FixedText kPurchaseOrderStatusLabelRows[] = {
    {&AppLocalizations::poSent, u"Sent", u"Enviado", u"Enviado"},
    {&AppLocalizations::poConfirmed, u"Confirmed", u"Confirmado", u"Confirmado"},
    {&AppLocalizations::poStatusPartiallyReceived, u"Partially Received", u"Parcialmente Recebido",
     u"Parcialmente Recibido"},
    {&AppLocalizations::poReceived, u"Received", u"Recebido", u"Recibido"},
};

constexpr FixedText kReceivedItemConditionLabelRows[] = {
    {&AppLocalizations::poGood, u"Good", u"Bom", u"Bueno"},
    {&AppLocalizations::poDamaged, u"Damaged", u"Danificado", u"Dañado"},
    {&AppLocalizations::poWrongItem, u"Wrong Item", u"Item Errado", u"Artículo Incorrecto"},
};

constexpr FixedText kRequisitionStatusLabelRows[] = {
    {&AppLocalizations::requisitionStatusSubmitted, u"Submitted", u"Enviado", u"Enviado"},
    {&AppLocalizations::requisitionStatusApproved, u"Approved", u"Aprovado", u"Aprobado"},
    {&AppLocalizations::requisitionStatusRejected, u"Rejected", u"Rejeitado", u"Rechazado"},
    {&AppLocalizations::requisitionStatusConverted, u"Converted to PO", u"Convertido em OC",
     u"Convertido a OC"},
    {&AppLocalizations::requisitionStatusCancelled, u"Cancelled", u"Cancelado", u"Cancelado"},
};

constexpr FixedText kOrderStatusLabelRows[] = {
    {&AppLocalizations::orderStatusActive, u"Active", u"Ativo", u"Activo"},
    {&AppLocalizations::orderStatusCompleted, u"Completed", u"Concluído", u"Completado"},
    {&AppLocalizations::orderStatusOnHold, u"On Hold", u"Em Espera", u"En Espera"},
};

constexpr FixedText kPaymentAndBillStatusLabelRows[] = {
    {&AppLocalizations::paymentStatusPaid, u"Paid", u"Pago", u"Pagado"},
    {&AppLocalizations::paymentStatusPartial, u"Partially Paid", u"Parcialmente Pago",
     u"Parcialmente Pagado"},
    {&AppLocalizations::vendorBillStatusDisputed, u"Disputed", u"Contestado", u"Disputado"},
};

constexpr FixedText kProjectStageLabelRows[] = {
    {&AppLocalizations::projectStageLead, u"Lead", u"Prospecção", u"Prospección"},
    {&AppLocalizations::projectStageDesign, u"Estimating", u"Orçando", u"Estimando"},
    {&AppLocalizations::projectStageScheduled, u"Scheduled", u"Programado", u"Programado"},
    {&AppLocalizations::projectStageReadyToStart, u"Ready to start", u"Pronto para iniciar",
     u"Listo para iniciar"},
    {&AppLocalizations::projectStageWorkCompleted, u"Completed", u"Concluído", u"Terminado"},
};

constexpr FixedText kProjectTypeLabelRows[] = {
    {&AppLocalizations::projectTypeVanity, u"Vanity", u"Bancada", u"Tocador"},
    {&AppLocalizations::projectTypeOutdoorKitchen, u"Outdoor Kitchen", u"Área Gourmet", u"Cocina Exterior"},
    {&AppLocalizations::projectTypeTubSurround, u"Tub Surround", u"Banheira", u"Bañera"},
};

constexpr FixedText kReminderTypeAndStatusLabelRows[] = {
    {&AppLocalizations::reminderTypeDeadlineApproaching, u"Deadline Approaching", u"Prazo Aproximando",
     u"Plazo acercándose"},
    {&AppLocalizations::reminderTypeQuoteExpiring, u"Estimate Expiring", u"Orçamento Expirando",
     u"Cotización por vencer"},
    {&AppLocalizations::reminderTypeProduction, u"Production Deadline", u"Prazo de Produção",
     u"Plazo de producción"},
    {&AppLocalizations::reminderTypeDesign, u"Design Deadline", u"Prazo de Design", u"Plazo de diseño"},
    {&AppLocalizations::reminderStatusFailed, u"Failed", u"Falhou", u"Falló"},
};

struct RecordLabelFamily {
    const char* name;
    std::span<const FixedText> rows;
};

TEST(RecordLabelTexts, EveryFamilyReadsAsGivenInEachLanguage) {
    const RecordLabelFamily families[] = {
        {"invoice statuses", kInvoiceStatusLabelRows},
        {"activity statuses", kActivityStatusLabelRows},
        {"activity live states", kActivityLiveStateLabelRows},
        {"activity types", kActivityTypeLabelRows},
        {"purchase-order statuses", kPurchaseOrderStatusLabelRows},
        {"received item conditions", kReceivedItemConditionLabelRows},
        {"requisition statuses", kRequisitionStatusLabelRows},
        {"order statuses", kOrderStatusLabelRows},
        {"payment and bill statuses", kPaymentAndBillStatusLabelRows},
        {"job stages", kProjectStageLabelRows},
        {"job types", kProjectTypeLabelRows},
        {"reminder types and statuses", kReminderTypeAndStatusLabelRows},
    };
    for (const RecordLabelFamily& family : families) {
        SCOPED_TRACE(family.name);
        l10n_test::expectFixedTexts(family.rows);
    }
}

}  // namespace
}  // namespace hm
