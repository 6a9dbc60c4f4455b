#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

namespace {

constexpr l10n::KeyedText kBankStatementCategories[] = {
    {"INCOME", "Income", "Receitas", "Ingresos"},
    {"TRANSFER_IN", "Transfer in", "Transferência recebida", "Transferencia recibida"},
    {"TRANSFER_OUT", "Transfer out", "Transferência enviada", "Transferencia enviada"},
    {"LOAN_PAYMENTS", "Loan payments", "Pagamento de empréstimo", "Pago de préstamo"},
    {"LOAN_DISBURSEMENTS", "Loan disbursement", "Liberação de empréstimo", "Desembolso de préstamo"},
    {"BANK_FEES", "Bank fees", "Tarifas bancárias", "Comisiones bancarias"},
    {"ENTERTAINMENT", "Entertainment", "Lazer", "Entretenimiento"},
    {"FOOD_AND_DRINK", "Food and drink", "Alimentação", "Comida y bebida"},
    {"GENERAL_MERCHANDISE", "Shopping", "Compras", "Compras"},
    {"HOME_IMPROVEMENT", "Home improvement", "Materiais e reforma", "Mejoras del hogar"},
    {"MEDICAL", "Medical", "Saúde", "Salud"},
    {"PERSONAL_CARE", "Personal care", "Cuidados pessoais", "Cuidado personal"},
    {"GENERAL_SERVICES", "Services", "Serviços", "Servicios"},
    {"GOVERNMENT_AND_NON_PROFIT", "Government and non-profit", "Governo e ONGs", "Gobierno y ONG"},
    {"TRANSPORTATION", "Transportation", "Transporte", "Transporte"},
    {"TRAVEL", "Travel", "Viagem", "Viajes"},
    {"RENT_AND_UTILITIES", "Rent and utilities", "Aluguel e contas", "Alquiler y servicios"},
};

constexpr l10n::KeyedText kTriggerEvents[] = {
    {"stage_changed", "Stage Changed", "Estágio Alterado", "Etapa Cambiada"},
    {"quote_sent", "Estimate Sent", "Orçamento Enviado", "Cotización Enviada"},
    {"quote_accepted", "Estimate Accepted", "Orçamento Aceito", "Cotización Aceptada"},
    {"quote_accepted_internally", "Estimate Accepted - Internally", "Orçamento Aceito - Internamente",
     "Cotización Aceptada - Internamente"},
    {"quote_accepted_by_client", "Estimate Accepted - By Client", "Orçamento Aceito - Pelo Cliente",
     "Cotización Aceptada - Por el Cliente"},
    {"quote_rejected", "Estimate Rejected", "Orçamento Rejeitado", "Cotización Rechazada"},
    {"project_created", "Job Created", "Projeto Criado", "Proyecto Creado"},
    {"project_completed", "Job Completed", "Projeto Concluído", "Proyecto Completado"},
    {"invoice_sent", "Invoice Sent", "Fatura Enviada", "Factura Enviada"},
    {"payment_received", "Payment Received", "Pagamento Recebido", "Pago Recibido"},
    {"review_request", "Review Request", "Solicitação de Avaliação", "Solicitud de Reseña"},
    {"appointment_reminder", "Appointment Reminder", "Lembrete de Agendamento", "Recordatorio de Cita"},
    {"deadline_reminder", "Deadline Reminder", "Lembrete de Prazo", "Recordatorio de Plazo"},
    {"custom", "Custom", "Personalizado", "Personalizado"},
    {"contract_sent", "Contract Sent", "Contrato Enviado", "Contrato Enviado"},
    {"contract_signed", "Contract Signed", "Contrato Assinado", "Contrato Firmado"},
};

}  // namespace

bool AppLocalizations::isEnglish() const {
    return locale_.languageCode == QLatin1String("en");
}

QString AppLocalizations::bankStatementCategory(const QString& key) const {
    if (key == QLatin1String("OTHER")) return accountTypeOther();
    const l10n::KeyedText* row = l10n::findKeyed(key, kBankStatementCategories);
    return row ? l10n::pickRow(*this, *row) : QString();
}

QString AppLocalizations::bankStatementLineStatus(const QString& key) const {
    if (key == QLatin1String("matched")) {
        return l10n::pickEnPtEs(*this, QStringLiteral("Reconciled"), QStringLiteral("Conciliado"),
                                QStringLiteral("Conciliado"));
    }
    if (key == QLatin1String("posted")) {
        return l10n::pickEnPtEs(*this, QStringLiteral("Posted to the books"),
                                QStringLiteral("Lançado na contabilidade"),
                                QStringLiteral("Registrado en la contabilidad"));
    }
    if (key == QLatin1String("ignored")) {
        return l10n::pickEnPtEs(*this, QStringLiteral("Ignored"), QStringLiteral("Ignorado"),
                                QStringLiteral("Ignorado"));
    }
    return l10n::pickEnPtEs(*this, QStringLiteral("Not reconciled"), QStringLiteral("Não conciliado"),
                            QStringLiteral("No conciliado"));
}

QString AppLocalizations::triggerEventLabel(const QString& key) const {
    return l10n::pickKeyed(*this, key, kTriggerEvents);
}

}  // namespace hm
