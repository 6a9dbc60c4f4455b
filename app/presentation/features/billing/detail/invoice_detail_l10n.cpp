#include "presentation/features/billing/detail/invoice_detail_l10n.h"

#include "l10n/feature_text_picker.h"

namespace hm {

QString InvoiceDetailL10n::billTo() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Bill To"), QStringLiteral("Cobrar de"),
                            QStringLiteral("Facturar a"));
}

QString InvoiceDetailL10n::paymentPlan() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Payment Plan"), QStringLiteral("Plano de pagamento"),
                            QStringLiteral("Plan de pagos"));
}

QString InvoiceDetailL10n::paid() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Paid"), QStringLiteral("Pago"), QStringLiteral("Pagado"));
}

QString InvoiceDetailL10n::errorPrefix() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Error"), QStringLiteral("Erro"), QStringLiteral("Error"));
}

QString InvoiceDetailL10n::planCreated() const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Payment plan created"),
                            QStringLiteral("Plano de pagamento criado"),
                            QStringLiteral("Plan de pagos creado"));
}

QString InvoiceDetailL10n::planCreateFailed(const QString& message) const {
    return l10n::pickEnPtEs(l10n_, QStringLiteral("Could not create the payment plan: "),
                            QStringLiteral("Não foi possível criar o plano de pagamento: "),
                            QStringLiteral("No se pudo crear el plan de pagos: ")) +
           message;
}

QString InvoiceDetailL10n::sendNoClientEmail(const QString& clientName) const {
    return l10n::pickEnPtEs(
               l10n_,
               QStringLiteral("No email on file for %1. The address you type here is saved to the client."),
               QStringLiteral(
                   "Nenhum e-mail cadastrado para %1. O endereço digitado aqui será salvo no cliente."),
               QStringLiteral("No hay correo registrado para %1. La dirección que escribas aquí se guarda en "
                              "el cliente."))
        .arg(clientName);
}

QString InvoiceDetailL10n::viewed(int count) const {
    if (count == 1)
        return l10n::pickEnPtEs(l10n_, QStringLiteral("1 view"), QStringLiteral("1 visualização"),
                                QStringLiteral("1 vista"));
    return QString::number(count) + l10n::pickEnPtEs(l10n_, QStringLiteral(" views"),
                                                     QStringLiteral(" visualizações"),
                                                     QStringLiteral(" vistas"));
}

}  // namespace hm
